#include "localserver/api/AnswerText.h"

#include <gtest/gtest.h>

#include <random>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// The answer as it goes out in parts: each piece from where the one before it ended.
std::string SentInParts(const AnswerText& text)
{
    std::string sent;
    while (static_cast<qint64>(sent.size()) < text.Size()) {
        const auto [piece, at] = text.PieceAt(static_cast<qint64>(sent.size()));
        sent.append(piece.Text.constData() + piece.From + at, static_cast<std::size_t>(piece.Size - at));
    }
    return sent;
}

} // namespace

TEST(AnswerTexts, SmallAndLargePiecesInAnyOrderGoOutAsTheyWereAppended)
{
    // Small pieces are gathered into blocks that they share, and large ones shared where they lie; writing
    // the later ones must change none of the earlier ones, in this text or in one that took them.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        AnswerText text;
        std::string expected;
        AnswerText repeated;
        std::string repeatedExpected;
        const QByteArray stored(3000, static_cast<char>('a' + round % 26));
        for (int step = 0; step < 400; ++step) {
            const int size = std::uniform_int_distribution(0, 2000)(random);
            const int from = std::uniform_int_distribution(0, 1000)(random);
            switch (std::uniform_int_distribution(0, 3)(random)) {
            case 0: {
                const std::string bytes(static_cast<std::size_t>(size % 700),
                                        static_cast<char>('0' + step % 10));
                text.Append(bytes);
                expected += bytes;
                break;
            }
            case 1:
                text.Append(stored, from, size);
                expected.append(stored.constData() + from, static_cast<std::size_t>(size));
                break;
            case 2:
                repeated.Append(stored, from, size % 600);
                repeatedExpected.append(stored.constData() + from, static_cast<std::size_t>(size % 600));
                text.Append(repeated);
                expected += repeatedExpected;
                break;
            default: {
                // A text moved away goes on where it was, and the one that it was moved from begins anew.
                AnswerText moved = std::move(text);
                text = std::move(moved);
                const QByteArray fresh = QByteArray::number(step) + ',';
                moved.Append(fresh, 0, fresh.size());
                EXPECT_EQ(moved.Size(), fresh.size());
                EXPECT_EQ(moved.Joined(), fresh.toStdString());
                EXPECT_EQ(SentInParts(moved), fresh.toStdString());
                break;
            }
            }
        }
        ASSERT_EQ(text.Size(), static_cast<qint64>(expected.size()));
        EXPECT_EQ(text.Joined(), expected) << round;
        EXPECT_EQ(SentInParts(text), expected) << round;
        EXPECT_EQ(repeated.Joined(), repeatedExpected) << round;
    }
}

} // namespace Dravik::VelantoConnect::Testing
