#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Dravik::VelantoConnect {

/// A text that is not JSON, or that does not fit the record it is read into.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Memory that ran out while a text was read, which says nothing of the text. It is a `JsonError`, so that
/// whoever only takes those still takes it.
class JsonMemoryError : public JsonError
{
public:
    using JsonError::JsonError;
};

template <typename Item>
class JsonRange;
struct JsonMember;

/// A view of one value of a `JsonDocument`, valid as long as the document. Asking for what is not there
/// gives a null value, so paths chain: `feature["geometry"]["coordinates"][0]`.
class JsonValue
{
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const { return GetKind() == Kind::Number; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    /// These also take a scalar of another kind that says the same, such as "12" for 12.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    /// A string's text; empty for null; the compact JSON text of anything else.
    QString AsText() const;
    /// A string's bytes; empty for anything else.
    std::string_view AsUtf8() const;

    JsonValue operator[](std::string_view key) const;
    /// Takes time in proportion to the index: walk long arrays with `Elements`.
    JsonValue operator[](int index) const;
    /// The number of elements or members.
    std::size_t Size() const;
    /// Empty for a value of another kind.
    JsonRange<JsonValue> Elements() const;
    JsonRange<JsonMember> Members() const;

private:
    friend struct JsonAccess;

    // The parser's own handle, kept opaque so that its very large header stays out of ours.
    std::uintptr_t m_handle[2] = {};
};

struct JsonMember
{
    std::string_view Key;
    JsonValue Value;
};

/// The elements of an array or the members of an object, for a range-based for loop.
template <typename Item>
class JsonRange
{
public:
    const JsonRange& begin() const { return *this; }
    std::nullptr_t end() const { return nullptr; }
    bool operator==(std::nullptr_t) const { return m_position[1] == m_end[1]; }
    Item operator*() const;
    JsonRange& operator++();

private:
    friend struct JsonAccess;

    std::uintptr_t m_position[2] = {};
    std::uintptr_t m_end[2] = {};
};

template <>
JsonValue JsonRange<JsonValue>::operator*() const;
template <>
JsonRange<JsonValue>& JsonRange<JsonValue>::operator++();
template <>
JsonMember JsonRange<JsonMember>::operator*() const;
template <>
JsonRange<JsonMember>& JsonRange<JsonMember>::operator++();

/// A parsed JSON text in UTF-8. A leading byte-order mark is skipped. The document holds no reference to the
/// text, which may go once it has been parsed.
class JsonDocument
{
public:
    /// The room beyond a text's end that the parser reads; a text without it is copied first.
    static constexpr qsizetype Padding = 64;

    /// Throws `JsonError` for malformed or absurdly nested text.
    explicit JsonDocument(const QByteArray& text);
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    JsonValue Root() const;

private:
    struct Storage;
    std::unique_ptr<Storage> m_storage;
};

} // namespace Dravik::VelantoConnect
