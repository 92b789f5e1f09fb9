#include "localserver/api/FormScan.h"

#include <algorithm>
#include <charconv>
#include <cstring>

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
    qsizetype at = m_at;
    qsizetype end = -1;
    for (;;) {
        if (end < at) {
            const auto* quote = static_cast<const char*>(std::memchr(data + at, '"', size - at));
            if (!quote)
                return false;
            end = quote - data;
        }
        const auto* backslash = static_cast<const char*>(std::memchr(data + at, '\\', end - at));
        if (!backslash)
            break;
        const qsizetype escape = backslash - data + 1;
        const qsizetype length = WrittenEscapeLength(m_text, escape);
        if (length == 0)
            return false;
        at = escape + length;
    }
    const QByteArrayView content = m_text.sliced(m_at, end - m_at);
    if (std::ranges::any_of(content, [](char c) { return static_cast<unsigned char>(c) < 0x20; })
        || !content.isValidUtf8())
        return false;
    m_at = end + 1;
    return true;
}

} // namespace Dravik::VelantoConnect
