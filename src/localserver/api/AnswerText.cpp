#include "localserver/api/AnswerText.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Dravik::VelantoConnect {

namespace {

/// Small pieces are gathered into blocks, so that each costs its bytes and a few dozen beside them. The first
/// block is small, as most answers that are written in parts, such as a scene shown several times, are; each
/// next one is twice as large, up to a size that the allocator still takes from its lists of small chunks.
/// From 1 KiB on, with its header, it would first tidy those lists, under the lock that the server's threads
/// share.
constexpr qsizetype FirstBlockBytes = 240;
constexpr qsizetype LargestBlockBytes = 960;

} // namespace

AnswerText::AnswerText(AnswerText&& other) noexcept
    : m_pieces(std::exchange(other.m_pieces, {}))
    , m_starts(std::exchange(other.m_starts, {}))
    , m_size(std::exchange(other.m_size, 0))
    , m_isLastGathered(std::exchange(other.m_isLastGathered, false))
    , m_block(std::exchange(other.m_block, {}))
    , m_blockUsed(std::exchange(other.m_blockUsed, 0))
{}

AnswerText& AnswerText::operator=(AnswerText&& other) noexcept
{
    if (this != &other) {
        m_pieces = std::exchange(other.m_pieces, {});
        m_starts = std::exchange(other.m_starts, {});
        m_size = std::exchange(other.m_size, 0);
        m_isLastGathered = std::exchange(other.m_isLastGathered, false);
        m_block = std::exchange(other.m_block, {});
        m_blockUsed = std::exchange(other.m_blockUsed, 0);
    }
    return *this;
}

void AnswerText::Reserve(std::size_t pieces)
{
    m_pieces.reserve(pieces);
    m_starts.reserve(pieces);
}

void AnswerText::Append(std::string_view bytes)
{
    if (bytes.empty())
        return;
    const auto size = static_cast<qsizetype>(bytes.size());
    if (m_blockUsed + size > m_block.size()) {
        const qsizetype room = std::clamp(2 * m_block.size(), FirstBlockBytes, LargestBlockBytes);
        m_block = QByteArray(std::max(size, room), Qt::Uninitialized);
        m_blockUsed = 0;
        m_isLastGathered = false;
    }
    // The pieces that share the block hold only the bytes before these, so writing here changes none of them.
    std::memcpy(const_cast<char*>(m_block.constData()) + m_blockUsed, bytes.data(), bytes.size());
    if (m_isLastGathered) {
        m_pieces.back().Size += size;
    } else {
        m_pieces.push_back({.Text = m_block, .From = m_blockUsed, .Size = size});
        m_starts.push_back(m_size);
        m_isLastGathered = true;
    }
    m_blockUsed += size;
    m_size += size;
}

void AnswerText::Append(const QByteArray& text, qsizetype from, qsizetype size)
{
    if (size < SharedPieceBytes) {
        Append(std::string_view(text.constData() + from, static_cast<std::size_t>(size)));
        return;
    }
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

} // namespace Dravik::VelantoConnect
