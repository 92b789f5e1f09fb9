#include "localserver/api/FormScan.h"

#include <charconv>
#include <cstring>

namespace Dravik::VelantoConnect {

namespace {

/// Deeper values are not this server's forms.
constexpr int DeepestValue = 64;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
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
    // As the writer gives them: no plus sign, no leading zero, no fraction or exponent.
    const qsizetype start = m_at;
    if (m_at < m_text.size() && m_text[m_at] == '-')
        ++m_at;
    const qsizetype digits = m_at;
    while (m_at < m_text.size() && IsDigit(m_text[m_at]))
        ++m_at;
    if (m_at == digits || (m_text[digits] == '0' && m_at > digits + 1))
        return false;
    if (m_at < m_text.size() && (m_text[m_at] == '.' || m_text[m_at] == 'e' || m_text[m_at] == 'E'))
        return false;
    if (!value)
        return true;
    const auto [end, error] = std::from_chars(m_text.data() + start, m_text.data() + m_at, *value);
    return error == std::errc() && end == m_text.data() + m_at;
}

bool FormScan::TakeString()
{
    if (!Take("\""))
        return false;
    // The closing quote is the first that an even number of backslashes comes before.
    const char* const data = m_text.data();
    for (qsizetype at = m_at; at < m_text.size();) {
        const auto* quote = static_cast<const char*>(std::memchr(data + at, '"', m_text.size() - at));
        if (!quote)
            return false;
        const qsizetype end = quote - data;
        qsizetype backslashes = 0;
        while (end - backslashes > m_at && data[end - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0) {
            m_at = end + 1;
            return true;
        }
        at = end + 1;
    }
    return false;
}

bool FormScan::TakeValue()
{
    return TakeValue(0);
}

bool FormScan::TakeValue(int depth)
{
    if (m_at >= m_text.size() || depth > DeepestValue)
        return false;
    switch (m_text[m_at]) {
    case '"':
        return TakeString();
    case 't':
        return Take("true");
    case 'f':
        return Take("false");
    case '[':
        ++m_at;
        if (Take("]"))
            return true;
        do {
            if (!TakeValue(depth + 1))
                return false;
        } while (Take(","));
        return Take("]");
    case '{':
        ++m_at;
        if (Take("}"))
            return true;
        do {
            if (!TakeString() || !Take(":") || !TakeValue(depth + 1))
                return false;
        } while (Take(","));
        return Take("}");
    default:
        return TakeInteger();
    }
}

} // namespace Dravik::VelantoConnect
