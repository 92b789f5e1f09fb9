#pragma once

#include "platform/json/JsonDocument.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonWriter.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

/// Records to JSON text and back.
///
/// A field may be a bool, a number, an enumeration (stored as its integer), a QString, a QByteArray (a
/// string kept as UTF-8), a record with JSON_FIELDS, or a std::vector, std::shared_ptr or std::optional of
/// one of these. A null pointer is written as an empty record, and an empty optional is left out. A type
/// with a form of its own has `void WriteJson(JsonWriter&) const` and `void ReadJson(JsonValue)` instead.
namespace Dravik::VelantoConnect::Json {

namespace Kinds {

template <typename T, template <typename...> class Template>
inline constexpr bool Is = false;
template <template <typename...> class Template, typename... Arguments>
inline constexpr bool Is<Template<Arguments...>, Template> = true;

[[noreturn]] void ThrowMismatch(const char* expected);

template <typename T>
T Require(std::optional<T> value, const char* expected)
{
    if (!value)
        ThrowMismatch(expected);
    return *value;
}

} // namespace Kinds

template <typename T>
void Write(JsonWriter& writer, const T& value);
template <typename T>
void Read(JsonValue json, T& value);

template <typename T>
void WriteMember(JsonWriter& writer, std::string_view name, const T& value)
{
    if constexpr (Kinds::Is<T, std::optional>) {
        if (value)
            WriteMember(writer, name, *value);
    } else {
        writer.Key(name);
        Write(writer, value);
    }
}

/// Writes a record's members into the object that is open.
template <JsonRecord T>
void WriteMembers(JsonWriter& writer, const T& record)
{
    auto name = Detail::FieldNames<T>.begin();
    std::apply([&](const auto&... field) { (WriteMember(writer, *name++, field), ...); },
               record.JsonFields());
}

template <JsonRecord T>
void ReadMembers(JsonValue json, T& record)
{
    if (!json.IsObject())
        Kinds::ThrowMismatch("an object");
    for (const JsonMember member : json.Members()) {
        auto name = Detail::FieldNames<T>.begin();
        std::apply(
            [&](auto&... field) {
                (void)((*name++ == member.Key && (Read(member.Value, field), true)) || ...);
            },
            record.JsonFields());
    }
}

template <typename T>
void Write(JsonWriter& writer, const T& value)
{
    if constexpr (requires { value.WriteJson(writer); }) {
        value.WriteJson(writer);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        writer.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Number(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        writer.String(value);
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        writer.Utf8String({value.constData(), static_cast<std::size_t>(value.size())});
    } else if constexpr (Kinds::Is<T, std::shared_ptr>) {
        Write(writer, value ? *value : *std::make_shared<typename T::element_type>());
    } else if constexpr (Kinds::Is<T, std::vector>) {
        writer.BeginArray();
        for (const auto& element : value)
            Write(writer, element);
        writer.EndArray();
    } else {
        writer.BeginObject();
        WriteMembers(writer, value);
        writer.EndObject();
    }
}

/// Overwrites what `json` mentions; a missing or null member keeps its value, an unknown one is ignored.
/// Throws `JsonError` for a value of the wrong kind.
template <typename T>
void Read(JsonValue json, T& value)
{
    if constexpr (Kinds::Is<T, std::shared_ptr>) {
        if (!value)
            value = std::make_shared<typename T::element_type>();
        Read(json, *value);
    } else if (json.IsNull()) {
        return;
    } else if constexpr (requires { value.ReadJson(json); }) {
        value.ReadJson(json);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = Kinds::Require(json.AsBool(), "true or false");
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        Read(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        const std::int64_t number = Kinds::Require(json.AsInteger(), "an integer");
        if (!std::in_range<T>(number))
            Kinds::ThrowMismatch("a smaller integer");
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        constexpr double largest = std::numeric_limits<T>::max();
        value = static_cast<T>(std::clamp(Kinds::Require(json.AsNumber(), "a number"), -largest, largest));
    } else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>) {
        if (json.IsArray() || json.IsObject())
            Kinds::ThrowMismatch("a text");
        if constexpr (std::is_same_v<T, QString>)
            value = json.AsText();
        else
            value = QByteArray(json.AsUtf8().data(), static_cast<qsizetype>(json.AsUtf8().size()));
    } else if constexpr (Kinds::Is<T, std::optional>) {
        Read(json, value ? *value : value.emplace());
    } else if constexpr (Kinds::Is<T, std::vector>) {
        if (!json.IsArray())
            Kinds::ThrowMismatch("an array");
        value.clear();
        value.reserve(json.Size());
        for (const JsonValue element : json.Elements())
            Read(element, value.emplace_back());
    } else {
        ReadMembers(json, value);
    }
}

template <typename T>
QByteArray ToText(const T& record, JsonStyle style = JsonStyle::Indented)
{
    JsonWriter writer(style);
    Write(writer, record);
    return writer.Take();
}

/// Reads a text into an existing record. Throws `JsonError`, and may then have overwritten some fields.
template <typename T>
void Overwrite(const QByteArray& text, T& record)
{
    const JsonDocument document(text);
    if (document.Root().IsNull())
        Kinds::ThrowMismatch("an object");
    Read(document.Root(), record);
}

/// Reads a text into a new record, which may be a std::shared_ptr. Throws `JsonError`.
template <typename T>
T FromText(const QByteArray& text)
{
    T record{};
    Overwrite(text, record);
    return record;
}

/// Like `FromText`, but gives nothing for a text that cannot be read; `error` then says why.
template <typename T>
std::optional<T> TryFromText(const QByteArray& text, QString* error = nullptr)
{
    try {
        return FromText<T>(text);
    } catch (const JsonError& failure) {
        if (error)
            *error = QString::fromUtf8(failure.what());
        return std::nullopt;
    }
}

} // namespace Dravik::VelantoConnect::Json
