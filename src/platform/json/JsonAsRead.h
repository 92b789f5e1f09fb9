#pragma once

#include "platform/json/Json.h"

#include <span>

/// What a record read from a text comes to when it is written again, written straight from the parsed text,
/// without the record: a text's strings are copied as UTF-8 rather than held as QString, so that this costs
/// about the text's size where the record would cost several times it.
///
/// The values that one field takes are those that `Read` would read into it one after the other: a member
/// named twice is read twice, so records merge and the last scalar wins, and an array replaces what came
/// before it. A null value leaves what was there, an unknown member is passed over, and a field that takes
/// none keeps the value of a record made anew.
namespace Dravik::VelantoConnect::Json {

/// Throws the `JsonError` that `Read` would throw for reading `json` into a `T`, in the same order.
template <typename T>
void CheckRead(JsonValue json)
{
    if constexpr (Kinds::Is<T, std::shared_ptr>) {
        CheckRead<typename T::element_type>(json);
    } else if (json.IsNull()) {
        return;
    } else if constexpr (requires(T& value) { value.ReadJson(json); }) {
        static_assert(!sizeof(T), "A form of its own is read only by its own reader.");
    } else if constexpr (std::is_same_v<T, bool>) {
        Kinds::Require(json.AsBool(), "true or false");
    } else if constexpr (std::is_enum_v<T>) {
        CheckRead<std::underlying_type_t<T>>(json);
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(Kinds::Require(json.AsInteger(), "an integer")))
            Kinds::ThrowMismatch("a smaller integer");
    } else if constexpr (std::is_floating_point_v<T>) {
        Kinds::Require(json.AsNumber(), "a number");
    } else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>) {
        if (json.IsArray() || json.IsObject())
            Kinds::ThrowMismatch("a text");
    } else if constexpr (Kinds::Is<T, std::optional>) {
        CheckRead<typename T::value_type>(json);
    } else if constexpr (Kinds::Is<T, std::vector>) {
        if (!json.IsArray())
            Kinds::ThrowMismatch("an array");
        for (const JsonValue element : json.Elements())
            CheckRead<typename T::value_type>(element);
    } else {
        if (!json.IsObject())
            Kinds::ThrowMismatch("an object");
        using Fields = decltype(std::declval<T&>().JsonFields());
        for (const JsonMember member : json.Members()) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                (void)((Detail::FieldNames<T>[Index] == member.Key
                        && (CheckRead<std::remove_cvref_t<std::tuple_element_t<Index, Fields>>>(member.Value),
                            true))
                       || ...);
            }(std::make_index_sequence<std::tuple_size_v<Fields>>{});
        }
    }
}

namespace Replay {

/// The values of `values` that are not null.
inline std::vector<JsonValue> NotNull(std::span<const JsonValue> values)
{
    std::vector<JsonValue> kept;
    for (const JsonValue value : values) {
        if (!value.IsNull())
            kept.push_back(value);
    }
    return kept;
}

/// A record's field that none of its stored names matched before: `ReadMembers` reads a member into the
/// first field of its name.
template <JsonRecord T, std::size_t Index>
consteval bool IsFirstOfItsName()
{
    for (std::size_t before = 0; before < Index; ++before) {
        if (VelantoConnect::Detail::FieldNames<T>[before] == VelantoConnect::Detail::FieldNames<T>[Index])
            return false;
    }
    return true;
}

} // namespace Replay

/// A string's bytes as a QString read from it holds them: its conversion from UTF-8 drops a byte-order mark
/// at the beginning.
inline std::string_view TextAsRead(std::string_view bytes)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    return bytes;
}

/// The last value that is not null, or a null one.
inline JsonValue LastNotNull(std::span<const JsonValue> values)
{
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        if (!value->IsNull())
            return *value;
    }
    return {};
}

/// The values of the members named `key` of the objects `records`, in their order.
inline std::vector<JsonValue> MembersNamed(std::span<const JsonValue> records, std::string_view key)
{
    std::vector<JsonValue> found;
    for (const JsonValue record : records) {
        for (const JsonMember member : record.Members()) {
            if (member.Key == key)
                found.push_back(member.Value);
        }
    }
    return found;
}

template <typename T>
void WriteAsRead(JsonWriter& writer, const T& initial, std::span<const JsonValue> values);

/// Writes the record that reading `values`, checked objects or nulls, one after the other into `initial`
/// gives. `own(name, values)` may write a member's value itself, after its key, and then gives true; it is
/// given the values that the member takes.
template <JsonRecord T, typename Own>
void WriteRecordAsRead(JsonWriter& writer, const T& initial, std::span<const JsonValue> values, Own&& own)
{
    const std::vector<JsonValue> records = Replay::NotNull(values);
    writer.BeginObject();
    using Fields = decltype(std::declval<const T&>().JsonFields());
    const auto fields = initial.JsonFields();
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        const auto write = [&]<std::size_t At>(std::integral_constant<std::size_t, At>) {
            using Field = std::remove_cvref_t<std::tuple_element_t<At, Fields>>;
            constexpr std::string_view Name = Detail::FieldNames<T>[At];
            const Field& start = std::get<At>(fields);
            std::vector<JsonValue> taken;
            if constexpr (Replay::IsFirstOfItsName<T, At>())
                taken = MembersNamed(records, Name);
            if constexpr (Kinds::Is<Field, std::optional>) {
                const std::vector<JsonValue> given = Replay::NotNull(taken);
                if (!start && given.empty())
                    return;
                writer.Key(Name);
                if (!own(Name, std::span<const JsonValue>(taken)))
                    WriteAsRead(writer, start ? *start : typename Field::value_type{},
                                std::span<const JsonValue>(given));
            } else {
                writer.Key(Name);
                if (!own(Name, std::span<const JsonValue>(taken)))
                    WriteAsRead(writer, start, std::span<const JsonValue>(taken));
            }
        };
        (write(std::integral_constant<std::size_t, Index>{}), ...);
    }(std::make_index_sequence<std::tuple_size_v<Fields>>{});
    writer.EndObject();
}

/// Writes what reading `values`, checked by `CheckRead`, one after the other into `initial` gives.
template <typename T>
void WriteAsRead(JsonWriter& writer, const T& initial, std::span<const JsonValue> values)
{
    if constexpr (Kinds::Is<T, std::shared_ptr>) {
        using Element = typename T::element_type;
        WriteAsRead(writer, initial ? *initial : Element{}, values);
    } else if constexpr (JsonRecord<T>) {
        WriteRecordAsRead(writer, initial, values,
                          [](std::string_view, std::span<const JsonValue>) { return false; });
    } else {
        const JsonValue last = LastNotNull(values);
        if (last.IsNull()) {
            Write(writer, initial);
        } else if constexpr (std::is_same_v<T, bool>) {
            writer.Bool(*last.AsBool());
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            writer.Integer(*last.AsInteger());
        } else if constexpr (std::is_floating_point_v<T>) {
            constexpr double Largest = std::numeric_limits<T>::max();
            Write(writer, static_cast<T>(std::clamp(*last.AsNumber(), -Largest, Largest)));
        } else if constexpr (std::is_same_v<T, QString>) {
            // A string's bytes are valid UTF-8, which passes through QString unchanged but for a byte-order
            // mark at its beginning.
            if (last.IsString())
                writer.Utf8String(TextAsRead(last.AsUtf8()));
            else
                writer.String(last.AsText());
        } else if constexpr (std::is_same_v<T, QByteArray>) {
            writer.Utf8String(last.AsUtf8());
        } else if constexpr (Kinds::Is<T, std::vector>) {
            // Each array replaces what came before it, and its elements are read into new ones.
            writer.BeginArray();
            for (const JsonValue element : last.Elements())
                WriteAsRead(writer, typename T::value_type{}, std::span<const JsonValue>(&element, 1));
            writer.EndArray();
        } else {
            static_assert(!sizeof(T), "A value of this kind is not read.");
        }
    }
}

/// What `ToText(FromText<T>(text), style)` gives, without the record, or its `JsonError`. The text may go
/// once it has been parsed: pass it moved. What is written can be far longer than the text, since a record
/// that the text leaves empty is written with all its fields: `grown` is told as it grows.
template <JsonRecord T>
QByteArray RewriteText(QByteArray text, JsonStyle style, JsonWriter::Growth grown = {})
{
    const JsonDocument document(std::exchange(text, {}));
    const JsonValue root = document.Root();
    if (root.IsNull())
        Kinds::ThrowMismatch("an object");
    CheckRead<T>(root);
    JsonWriter writer(style, std::move(grown));
    WriteAsRead(writer, T{}, std::span<const JsonValue>(&root, 1));
    return writer.Take();
}

} // namespace Dravik::VelantoConnect::Json
