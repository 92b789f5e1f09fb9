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

bool NeedsEscape(char c)
{
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ';
}

/// Without allocating: a text such as a form's nested JSON has two of these in every line.
std::string_view Escaped(char c, std::array<char, 6>& unicode)
{
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        constexpr char digits[] = "0123456789abcdef";
        unicode = {'\\', 'u', '0', '0', digits[(c >> 4) & 0xf], digits[c & 0xf]};
        return {unicode.data(), unicode.size()};
    }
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
        const auto plainLength =
            static_cast<std::size_t>(std::ranges::find_if(text, NeedsEscape) - text.begin());
        Append(text.substr(0, plainLength));
        if (plainLength == text.size())
            break;
        std::array<char, 6> unicode{};
        Append(Escaped(text[plainLength], unicode));
        text.remove_prefix(plainLength + 1);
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
