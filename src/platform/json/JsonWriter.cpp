#include "platform/json/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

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

/// The most bytes that one byte takes in a JSON string, and the room beyond
/// them that a whole `AsciiForm` needs.
constexpr std::size_t LongestEscape = 6;
constexpr std::size_t FormSlack = sizeof(AsciiForm);
/// Strings are written a piece at a time, so that a long one needs no room for its worst case.
constexpr std::size_t PieceLength = 1 << 14;

char* WriteAscii(char* out, std::size_t c)
{
    const AsciiForm& form = AsciiForms[c];
    std::memcpy(out, &form, sizeof form);
    return out + form.Length;
}

constexpr std::uint64_t ByteLanes = 0x0101010101010101;

/// Whether any of eight bytes is below `limit`, which is at most 0x80.
bool AnyBelow(std::uint64_t bytes, std::uint64_t limit)
{
    return ((bytes - ByteLanes * limit) & ~bytes & (ByteLanes * 0x80)) != 0;
}

/// Whether any of eight bytes needs an escape: one below a space, a quote or a backslash.
bool AnyNeedsEscape(std::uint64_t bytes)
{
    return AnyBelow(bytes, ' ') || AnyBelow(bytes ^ (ByteLanes * '"'), 1)
           || AnyBelow(bytes ^ (ByteLanes * '\\'), 1);
}

/// Writes UTF-8 as it stands in a JSON string; bytes that are not ASCII pass as they are.
char* WriteEscaped(char* out, std::string_view bytes)
{
    std::size_t at = 0;
    const auto one = [&] {
        const auto c = static_cast<unsigned char>(bytes[at++]);
        if (c < 0x80)
            out = WriteAscii(out, c);
        else
            *out++ = static_cast<char>(c);
    };
    // Eight bytes at once where none needs an escape.
    for (std::uint64_t eight = 0; at + 8 <= bytes.size();) {
        std::memcpy(&eight, bytes.data() + at, 8);
        if (AnyNeedsEscape(eight)) {
            for (int count = 0; count < 8; ++count)
                one();
        } else {
            std::memcpy(out, &eight, 8);
            out += 8;
            at += 8;
        }
    }
    while (at < bytes.size())
        one();
    return out;
}

template <typename T>
T Finite(T value)
{
    return std::isnan(value)
               ? 0
               : std::clamp(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

} // namespace

JsonWriter::JsonWriter(JsonStyle style)
    : m_style(style)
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
    const QByteArray bytes = text.toUtf8();
    Utf8String({bytes.constData(), static_cast<std::size_t>(bytes.size())});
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
    *this = JsonWriter(m_style);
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
    while (!text.empty()) {
        const std::size_t length = std::min(text.size(), PieceLength);
        char* const begin = Room(LongestEscape * length + FormSlack);
        m_size += static_cast<std::size_t>(WriteEscaped(begin, text.substr(0, length)) - begin);
        text.remove_prefix(length);
    }
    Append("\"");
}

template <typename T>
void JsonWriter::AppendNumber(T value)
{
    BeginValue();
    char* begin = Room(LongestNumber);
    m_size += static_cast<std::size_t>(std::to_chars(begin, begin + LongestNumber, value).ptr - begin);
}

char* JsonWriter::Room(std::size_t size)
{
    if (m_size + size > m_capacity) {
        m_capacity = std::max(2 * m_capacity, m_size + size + LongestNumber);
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
