#include "localserver/api/FormScan.h"

#include <bit>
#include <charconv>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Dravik::VelantoConnect {

namespace {

/// The reader drops it where it begins a text, which the writer would then give without it.
constexpr QByteArrayView ByteOrderMark = "\xEF\xBB\xBF";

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
    if (!isAscii
        && (!m_text.sliced(m_at, end - m_at).isValidUtf8() || m_text.sliced(m_at).startsWith(ByteOrderMark)))
        return false;
    m_at = end + 1;
    return true;
}

EscapedFormScan::EscapedFormScan(QByteArrayView text)
    : m_text(text)
{
    // The escapes of both levels are ASCII, so the text within is valid UTF-8 where the string is. Its end
    // is the first quote that no backslash escapes.
    m_isValid = !text.isEmpty() && text[0] == '"';
    if (!m_isValid)
        return;
    m_at = 1;
    qsizetype end = 1;
    while (end < text.size() && text[end] != '"')
        end += text[end] == '\\' ? 2 : 1;
    m_isValid = end < text.size() && text.sliced(1, end - 1).isValidUtf8();
}

int EscapedFormScan::Peek(qsizetype* length) const
{
    if (!m_isValid || m_at >= m_text.size())
        return -1;
    const auto c = static_cast<unsigned char>(m_text[m_at]);
    if (c == '"' || c < 0x20)
        return -1;
    if (c != '\\') {
        if (length)
            *length = 1;
        return c;
    }
    const qsizetype escape = WrittenEscapeLength(m_text, m_at + 1);
    if (escape == 0)
        return -1;
    if (length)
        *length = 1 + escape;
    switch (m_text[m_at + 1]) {
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'u': {
        constexpr std::string_view Digits = "0123456789abcdef";
        return static_cast<int>(((m_text[m_at + 4] - '0') << 4) | Digits.find(m_text[m_at + 5]));
    }
    default:
        return static_cast<unsigned char>(m_text[m_at + 1]);
    }
}

int EscapedFormScan::Next()
{
    qsizetype length = 0;
    const int c = Peek(&length);
    if (c >= 0)
        m_at += length;
    return c;
}

bool EscapedFormScan::Take(std::string_view expected)
{
    const qsizetype start = m_at;
    for (const char c : expected) {
        if (Next() != static_cast<unsigned char>(c)) {
            m_at = start;
            return false;
        }
    }
    return true;
}

bool EscapedFormScan::TakeLine(int depth)
{
    if (!Take("\n"))
        return false;
    for (int space = 0; space < 4 * depth; ++space) {
        if (!Take(" "))
            return false;
    }
    return true;
}

bool EscapedFormScan::TakeKey(std::string_view name)
{
    return Take("\"") && Take(name) && Take("\": ");
}

bool EscapedFormScan::TakeInteger(qint64* value)
{
    std::string text;
    if (!TakeNumber(&text))
        return false;
    // As the writer gives them: no leading zero, no minus zero, no fraction or exponent.
    const std::size_t digits = text.starts_with('-') ? 1 : 0;
    if (text.find_first_not_of("0123456789", digits) != std::string::npos
        || (text[digits] == '0' && (text.size() > digits + 1 || digits > 0)))
        return false;
    qint64 number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    if (value)
        *value = number;
    return true;
}

bool EscapedFormScan::TakeNumber(std::string* text)
{
    // What JSON takes for a number: a sign, digits, a fraction and an exponent.
    constexpr std::size_t LongestNumber = 40;
    text->clear();
    const auto isDigit = [](int c) { return c >= '0' && c <= '9'; };
    const auto takeDigits = [&] {
        const std::size_t before = text->size();
        while (isDigit(Peek()) && text->size() <= LongestNumber)
            text->push_back(static_cast<char>(Next()));
        return text->size() > before;
    };
    const qsizetype start = m_at;
    if (Peek() == '-')
        text->push_back(static_cast<char>(Next()));
    bool isNumber = takeDigits();
    if (isNumber && Peek() == '.') {
        text->push_back(static_cast<char>(Next()));
        isNumber = takeDigits();
    }
    if (isNumber && (Peek() == 'e' || Peek() == 'E')) {
        text->push_back(static_cast<char>(Next()));
        if (Peek() == '+' || Peek() == '-')
            text->push_back(static_cast<char>(Next()));
        isNumber = takeDigits();
    }
    if (!isNumber || text->size() > LongestNumber) {
        m_at = start;
        return false;
    }
    return true;
}

bool EscapedFormScan::TakeBool()
{
    return Take("true") || Take("false");
}

bool EscapedFormScan::TakeString()
{
    if (!Take("\""))
        return false;
    // As `FormScan::TakeString`, one level in. The mark is not ASCII, so it stands as it is at both levels.
    if (m_isValid && m_text.sliced(m_at).startsWith(ByteOrderMark))
        return false;
    const char* const data = m_text.data();
    for (;;) {
        // A byte that neither level escapes stands for itself at both, as most of a long text does.
        while (m_at < m_text.size()) {
            const auto plain = static_cast<unsigned char>(data[m_at]);
            if (plain < 0x20 || plain == '"' || plain == '\\')
                break;
            ++m_at;
        }
        const int c = Next();
        if (c < 0x20)
            return false;
        if (c == '"')
            return true;
        if (c != '\\')
            continue;
        const int escaped = Next();
        switch (escaped) {
        case '"':
        case '\\':
        case 'n':
        case 'r':
        case 't':
            continue;
        case 'u':
            break;
        default:
            return false;
        }
        constexpr std::string_view Digits = "0123456789abcdef";
        const int zero = Next();
        const int otherZero = Next();
        const int high = Next();
        const int low = Next();
        if (zero != '0' || otherZero != '0' || (high != '0' && high != '1') || low < 0
            || Digits.find(static_cast<char>(low)) == std::string_view::npos)
            return false;
        const auto control =
            static_cast<char>(((high - '0') << 4) | static_cast<int>(Digits.find(static_cast<char>(low))));
        if (control == '\n' || control == '\r' || control == '\t')
            return false;
    }
}

bool EscapedFormScan::TakeEnd()
{
    if (!m_isValid || m_at >= m_text.size() || m_text[m_at] != '"')
        return false;
    ++m_at;
    return true;
}

} // namespace Dravik::VelantoConnect
