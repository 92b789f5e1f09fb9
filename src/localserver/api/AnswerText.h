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
/// less; small pieces are gathered into one.
class AnswerText
{
public:
    struct Piece
    {
        QByteArray Text;
        qsizetype From = 0;
        qsizetype Size = 0;
    };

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
    /// Gives back what the gathered pieces hold beyond their bytes.
    void Squeeze();

private:
    std::vector<Piece> m_pieces;
    /// Where each piece begins in the answer.
    std::vector<qint64> m_starts;
    qint64 m_size = 0;
    bool m_isLastGathered = false;
};

} // namespace Dravik::VelantoConnect
