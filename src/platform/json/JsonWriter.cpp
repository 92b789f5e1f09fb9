#include "platform/json/JsonWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Dravik::VelantoConnect {

namespace {

constexpr std::size_t IndentWidth = 4;
constexpr std::size_t LongestNumber = 32;

/// How an ASCII character stands in a JSON string: as it is, or escaped. Eight bytes, so that one copy of a
/// whole form writes it, and `Length` says how many of them count.
struct AsciiForm
{
    std::array<char, 7> Bytes{};
    unsigned char Length = 1;
};
static_assert(sizeof(AsciiForm) == 8);

constexpr std::array<AsciiForm, 0x80> AsciiForms = [] {
    std::array<AsciiForm, 0x80> forms{};
    constexpr std::string_view Digits = "0123456789abcdef";
    for (std::size_t c = 0; c < forms.size(); ++c) {
        if (c < 0x20)
            forms[c] = {{'\\', 'u', '0', '0', Digits[c >> 4], Digits[c & 0xF]}, 6};
        else
            forms[c] = {{static_cast<char>(c)}, 1};
    }
    for (const auto [c, letter] : {std::pair{'"', '"'}, {'\\', '\\'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}})
        forms[static_cast<std::size_t>(c)] = {{'\\', letter}, 2};
    return forms;
}();

/// The most bytes that one byte takes in a JSON string, and the room beyond them that a whole `AsciiForm`
/// or a block of sixteen needs.
constexpr std::size_t LongestEscape = 6;
constexpr std::size_t FormSlack = 16;
/// Strings are written a piece at a time, so that a long one needs no room for its worst case.
constexpr std::size_t PieceLength = 1 << 14;

char* WriteAscii(char* out, std::size_t c)
{
    const AsciiForm& form = AsciiForms[c];
    std::memcpy(out, &form, sizeof form);
    return out + form.Length;
}

/// Writes UTF-8 as it stands in a JSON string; bytes that are not ASCII pass as they are.
char* WriteEscaped(char* out, std::string_view bytes)
{
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
#if defined(__SSE2__)
    // Sixteen bytes at a time: the plain runs between escapes are copied sixteen bytes at once, and what
    // lies beyond a run is written again. The last block read may reach sixteen bytes beyond the one at hand.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    const auto load = [](const char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
    const auto store = [](char* at, __m128i block) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), block);
    };
    for (; end - in >= 32; in += 16) {
        const __m128i block = load(in);
        const __m128i isControl = _mm_cmpeq_epi8(_mm_max_epu8(block, lastControl), lastControl);
        auto escapes = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)), isControl)));
        std::size_t plain = 0;
        for (; escapes != 0; escapes &= escapes - 1) {
            const auto at = static_cast<std::size_t>(std::countr_zero(escapes));
            store(out, load(in + plain));
            out = WriteAscii(out + (at - plain), static_cast<unsigned char>(in[at]));
            plain = at + 1;
        }
        store(out, load(in + plain));
        out += 16 - plain;
    }
#endif
    for (; in < end; ++in) {
        const auto c = static_cast<unsigned char>(*in);
        if (c < 0x80)
            out = WriteAscii(out, c);
        else
            *out++ = static_cast<char>(c);
    }
    return out;
}

/// The reader takes "-0" as a plain zero, so minus zero goes out as that.
template <typename T>
T Finite(T value)
{
    return std::isnan(value) || value == 0
               ? 0
               : std::clamp(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

} // namespace

JsonWriter::JsonWriter(JsonStyle style, Growth grown)
    : m_style(style)
    , m_grown(std::move(grown))
{}

void JsonWriter::BeginObject()
{
    Open('{');
}

void JsonWriter::EndObject()
{
    Close('}');
}

void JsonWriter::BeginArray()
{
    Open('[');
}

void JsonWriter::EndArray()
{
    Close(']');
}

void JsonWriter::Key(std::string_view name)
{
    BeginValue();
    AppendQuoted(name);
    Append(m_style == JsonStyle::Indented ? ": " : ":");
    m_afterKey = true;
}

void JsonWriter::Null()
{
    Verbatim("null");
}

void JsonWriter::Bool(bool value)
{
    Verbatim(value ? "true" : "false");
}

void JsonWriter::Integer(std::int64_t value)
{
    AppendNumber(value);
}

void JsonWriter::Number(float value)
{
    AppendNumber(Finite(value));
}

void JsonWriter::Number(double value)
{
    AppendNumber(Finite(value));
}

void JsonWriter::String(const QString& text)
{
    // A piece at a time, so that a long text is not held once more in UTF-8 meanwhile. A piece never ends
    // between the two halves of a character.
    BeginValue();
    Append("\"");
    const QStringView view(text);
    for (qsizetype at = 0; at < view.size();) {
        qsizetype length = std::min(view.size() - at, static_cast<qsizetype>(PieceLength));
        if (at + length < view.size() && view[at + length - 1].isHighSurrogate())
            --length;
        const QByteArray piece = view.sliced(at, length).toUtf8();
        AppendEscaped({piece.constData(), static_cast<std::size_t>(piece.size())});
        at += length;
    }
    Append("\"");
}

void JsonWriter::Utf8String(std::string_view text)
{
    BeginValue();
    AppendQuoted(text);
}

void JsonWriter::Verbatim(std::string_view json)
{
    BeginValue();
    Append(json);
}

QByteArray JsonWriter::Take()
{
    m_buffer.truncate(static_cast<qsizetype>(m_size));
    QByteArray text = std::move(m_buffer);
    *this = JsonWriter(m_style, std::move(m_grown));
    return text;
}

void JsonWriter::BeginValue()
{
    if (std::exchange(m_afterKey, false) || m_depth == 0)
        return;
    if (!std::exchange(m_isFirst, false))
        Append(",");
    BreakLine();
}

void JsonWriter::Open(char bracket)
{
    BeginValue();
    Append({&bracket, 1});
    ++m_depth;
    m_isFirst = true;
}

void JsonWriter::Close(char bracket)
{
    --m_depth;
    if (!std::exchange(m_isFirst, false))
        BreakLine();
    Append({&bracket, 1});
}

void JsonWriter::BreakLine()
{
    if (m_style == JsonStyle::Compact)
        return;
    const std::size_t indent = IndentWidth * static_cast<std::size_t>(m_depth);
    char* line = Room(1 + indent);
    line[0] = '\n';
    std::memset(line + 1, ' ', indent);
    m_size += 1 + indent;
}

void JsonWriter::AppendQuoted(std::string_view text)
{
    Append("\"");
    AppendEscaped(text);
    Append("\"");
}

void JsonWriter::AppendEscaped(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = std::min(text.size(), PieceLength);
        char* const begin = Room(LongestEscape * length + FormSlack);
        m_size += static_cast<std::size_t>(WriteEscaped(begin, text.substr(0, length)) - begin);
        text.remove_prefix(length);
    }
}

template <typename T>
void JsonWriter::AppendNumber(T value)
{
    BeginValue();
    char* begin = Room(LongestNumber);
    char* end = std::to_chars(begin, begin + LongestNumber, value).ptr;
    // The reader takes a number without a fraction or an exponent only where it fits 64 bits; a larger one
    // that is shortest so goes out with an exponent.
    if constexpr (std::is_floating_point_v<T>) {
        if ((value >= 0x1p64 || value < -0x1p63) && std::find(begin, end, 'e') == end)
            end = std::to_chars(begin, begin + LongestNumber, value, std::chars_format::scientific).ptr;
    }
    m_size += static_cast<std::size_t>(end - begin);
}

char* JsonWriter::Room(std::size_t size)
{
    if (m_size + size > m_capacity) {
        const std::size_t capacity = std::max(2 * m_capacity, m_size + size + LongestNumber);
        if (m_grown)
            m_grown(m_size + size, capacity);
        m_capacity = capacity;
        m_buffer.resize(static_cast<qsizetype>(m_capacity));
        m_data = m_buffer.data();
    }
    return m_data + m_size;
}

void JsonWriter::Append(std::string_view text)
{
    std::memcpy(Room(text.size()), text.data(), text.size());
    m_size += text.size();
}

} // namespace Dravik::VelantoConnect
