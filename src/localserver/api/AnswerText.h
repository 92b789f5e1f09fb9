#pragma once

#include <QByteArray>

#include <string>
#include <string_view>
#include <vector>

namespace Dravik::VelantoConnect {

/// Pieces from this size on are shared rather than gathered: a gathered piece is a copy beside the text that
/// it came from, a shared one costs a few dozen bytes, and a write of its own when the answer goes out in
/// parts.
inline constexpr qsizetype SharedPieceBytes = 512;

/// An answer's text in pieces that go out one after the other. A large piece is a stored text as it was read,
/// shared rather than copied however often the answer gives it, so that an answer costs about its size, or
/// less; small pieces are gathered, one after the other, into blocks that they share.
class AnswerText
{
public:
    struct Piece
    {
        QByteArray Text;
        qsizetype From = 0;
        qsizetype Size = 0;
    };

    AnswerText() = default;
    /// A copy would write its gathered pieces into the blocks that it shares with the original.
    AnswerText(const AnswerText&) = delete;
    AnswerText& operator=(const AnswerText&) = delete;
    /// The text moved from is left empty, and begins anew where it is appended to.
    AnswerText(AnswerText&& other) noexcept;
    AnswerText& operator=(AnswerText&& other) noexcept;

    /// Room for about `pieces` pieces, for an answer that knows how many it gives.
    void Reserve(std::size_t pieces);
    /// Copies the bytes.
    void Append(std::string_view bytes);
    /// `size` bytes of `text` from `from` on; shared when they are many.
    void Append(const QByteArray& text, qsizetype from, qsizetype size);
    /// Another answer's pieces, shared as they are there.
    void Append(const AnswerText& text);

    qint64 Size() const { return m_size; }
    /// The piece in which the answer's byte `offset` lies, and where in it.
    std::pair<const Piece&, qsizetype> PieceAt(qint64 offset) const;
    /// The whole text in one, for a small answer, in the form that the HTTP library sends.
    std::string Joined() const;

private:
    std::vector<Piece> m_pieces;
    /// Where each piece begins in the answer.
    std::vector<qint64> m_starts;
    qint64 m_size = 0;
    bool m_isLastGathered = false;
    /// The block that small pieces are copied into, and how much of it they hold. The pieces share it, and
    /// what follows them is written in place: it belongs to no piece yet.
    QByteArray m_block;
    qsizetype m_blockUsed = 0;
};

} // namespace Dravik::VelantoConnect
