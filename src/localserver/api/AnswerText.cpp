#include "localserver/api/AnswerText.h"

#include <algorithm>

namespace Dravik::VelantoConnect {

void AnswerText::Append(std::string_view bytes)
{
    if (bytes.empty())
        return;
    if (!m_isLastGathered) {
        m_pieces.emplace_back();
        m_starts.push_back(m_size);
        m_isLastGathered = true;
    }
    Piece& last = m_pieces.back();
    last.Text.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
    last.Size = last.Text.size();
    m_size += static_cast<qint64>(bytes.size());
}

void AnswerText::Append(const QByteArray& text, qsizetype from, qsizetype size)
{
    if (size < SharedPieceBytes) {
        Append(std::string_view(text.constData() + from, static_cast<std::size_t>(size)));
        return;
    }
    if (m_isLastGathered)
        m_pieces.back().Text.squeeze();
    m_pieces.push_back({.Text = text, .From = from, .Size = size});
    m_starts.push_back(m_size);
    m_size += size;
    m_isLastGathered = false;
}

void AnswerText::Append(const AnswerText& text)
{
    for (const Piece& piece : text.m_pieces)
        Append(piece.Text, piece.From, piece.Size);
}

std::pair<const AnswerText::Piece&, qsizetype> AnswerText::PieceAt(qint64 offset) const
{
    const auto index = std::ranges::upper_bound(m_starts, offset) - m_starts.begin() - 1;
    return {m_pieces[index], static_cast<qsizetype>(offset - m_starts[index])};
}

std::string AnswerText::Joined() const
{
    std::string text;
    text.reserve(static_cast<std::size_t>(m_size));
    for (const Piece& piece : m_pieces)
        text.append(piece.Text.constData() + piece.From, static_cast<std::size_t>(piece.Size));
    return text;
}

void AnswerText::Squeeze()
{
    if (m_isLastGathered)
        m_pieces.back().Text.squeeze();
}

} // namespace Dravik::VelantoConnect
