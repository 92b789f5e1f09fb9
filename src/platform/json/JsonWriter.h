#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <string_view>

namespace Dravik::VelantoConnect {

enum class JsonStyle { Indented, Compact };

/// Writes JSON text as it is told, members in the order given.
class JsonWriter
{
public:
    /// Told the bytes that the text is to hold and the room that its buffer grows to, before it grows; it
    /// may throw to stop the writing.
    using Growth = std::function<void(std::size_t size, std::size_t capacity)>;

    explicit JsonWriter(JsonStyle style = JsonStyle::Indented, Growth grown = {});

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// Names the member whose value comes next.
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    /// The shortest text that reads back as the same value, with an exponent where a whole number would be
    /// too large for the reader. NaN and minus zero go out as 0, infinity as the largest value.
    void Number(float value);
    void Number(double value);
    void String(const QString& text);
    void Utf8String(std::string_view text);
    /// A value that is JSON text already.
    void Verbatim(std::string_view json);

    QByteArray Take();
    /// The bytes written so far.
    std::size_t Size() const { return m_size; }

private:
    void BeginValue();
    void Open(char bracket);
    void Close(char bracket);
    void BreakLine();
    void AppendQuoted(std::string_view text);
    /// A string's bytes without its quotes.
    void AppendEscaped(std::string_view text);
    template <typename T>
    void AppendNumber(T value);
    /// Room for `size` more bytes at the end; the caller adds to `m_size` what it used.
    char* Room(std::size_t size);
    void Append(std::string_view text);

    QByteArray m_buffer;
    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    JsonStyle m_style;
    Growth m_grown;
    int m_depth = 0;
    bool m_isFirst = true;
    bool m_afterKey = false;
};

} // namespace Dravik::VelantoConnect
