#include "localserver/api/FormScan.h"

#include <bit>
#include <charconv>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Dravik::VelantoConnect {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Whether the escape that begins at `at`, after its backslash, is one that the writer gives: the short
/// forms of a quote, a backslash, a line feed, a carriage return and a tab, and `\u00xx` in small letters
/// for the other control characters.
qsizetype WrittenEscapeLength(QByteArrayView text, qsizetype at)
{
    if (at >= text.size())
        return 0;
    switch (text[at]) {
    case '"':
    case '\\':
    case 'n':
    case 'r':
    case 't':
        return 1;
    case 'u':
        break;
    default:
        return 0;
    }
    constexpr std::string_view Digits = "0123456789abcdef";
    if (at + 5 > text.size() || text[at + 1] != '0' || text[at + 2] != '0'
        || (text[at + 3] != '0' && text[at + 3] != '1')
        || Digits.find(text[at + 4]) == std::string_view::npos)
        return 0;
    const auto c =
        static_cast<char>(((text[at + 3] - '0') << 4) | static_cast<int>(Digits.find(text[at + 4])));
    return c == '\n' || c == '\r' || c == '\t' ? 0 : 5;
}

} // namespace

bool FormScan::Take(QByteArrayView expected)
{
    if (!m_text.sliced(m_at).startsWith(expected))
        return false;
    m_at += expected.size();
    return true;
}

bool FormScan::TakeKey(QByteArrayView name)
{
    return Take("\"") && Take(name) && Take("\":");
}

bool FormScan::TakeInteger(qint64* value)
{
    // As the writer gives them: no plus sign, no leading zero, no minus zero, no fraction or exponent.
    const qsizetype start = m_at;
    if (m_at < m_text.size() && m_text[m_at] == '-')
        ++m_at;
    const qsizetype digits = m_at;
    while (m_at < m_text.size() && IsDigit(m_text[m_at]))
        ++m_at;
    if (m_at == digits || (m_text[digits] == '0' && (m_at > digits + 1 || digits > start)))
        return false;
    if (m_at < m_text.size() && (m_text[m_at] == '.' || m_text[m_at] == 'e' || m_text[m_at] == 'E'))
        return false;
    qint64 number = 0;
    const auto [end, error] = std::from_chars(m_text.data() + start, m_text.data() + m_at, number);
    if (error != std::errc() || end != m_text.data() + m_at)
        return false;
    if (value)
        *value = number;
    return true;
}

bool FormScan::TakeBool()
{
    return Take("true") || Take("false");
}

bool FormScan::TakeString()
{
    if (!Take("\""))
        return false;
    // The string ends at the first quote that no backslash escapes; each backslash on the way must begin an
    // escape that the writer gives, and no control character may stand as it is.
    const char* const data = m_text.data();
    const qsizetype size = m_text.size();
    bool isAscii = true;
    qsizetype at = m_at;
    qsizetype end = -1;
#if defined(__SSE2__)
    // Sixteen bytes at a time, as the writer looks for what it escapes; the escapes in a block are taken
    // without reading it again, as a text that holds JSON has many.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    while (end < 0 && size - at >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i isControl = _mm_cmpeq_epi8(_mm_max_epu8(block, lastControl), lastControl);
        auto special = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)), isControl)));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(block));
        qsizetype next = at + 16;
        while (special != 0) {
            const int first = std::countr_zero(special);
            const char c = data[at + first];
            if (c == '"') {
                end = at + first;
                isAscii = isAscii && (high & ((1U << first) - 1)) == 0;
                break;
            }
            if (c != '\\')
                return false;
            const qsizetype length = WrittenEscapeLength(m_text, at + first + 1);
            if (length == 0)
                return false;
            const int past = first + 1 + static_cast<int>(length);
            if (past >= 16) {
                next = at + past;
                break;
            }
            special &= ~((1U << past) - 1);
        }
        if (end < 0) {
            isAscii = isAscii && high == 0;
            at = next;
        }
    }
#endif
    while (end < 0) {
        if (at >= size)
            return false;
        const auto c = static_cast<unsigned char>(data[at]);
        if (c == '"') {
            end = at;
        } else if (c == '\\') {
            const qsizetype length = WrittenEscapeLength(m_text, at + 1);
            if (length == 0)
                return false;
            at += 1 + length;
        } else if (c < 0x20) {
            return false;
        } else {
            isAscii = isAscii && c < 0x80;
            ++at;
        }
    }
    if (!isAscii && !m_text.sliced(m_at, end - m_at).isValidUtf8())
        return false;
    m_at = end + 1;
    return true;
}

} // namespace Dravik::VelantoConnect
