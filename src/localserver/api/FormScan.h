#pragma once

#include "platform/json/Json.h"

#include <QByteArrayView>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace Dravik::VelantoConnect {

/// Walks a stored form as this server writes it, compact JSON whose numbers are all integers, to find where
/// its parts lie without taking it apart. Each step moves past what it takes and gives whether that was
/// there; after a step that fails, the walk has found a text of another shape and goes no further. What the
/// steps take is only what the writer gives for what the reader would take from it, so that a text that they
/// take whole comes to the same bytes when it is taken apart and written again.
class FormScan
{
public:
    explicit FormScan(QByteArrayView text, qsizetype at = 0)
        : m_text(text)
        , m_at(at)
    {}

    qsizetype At() const { return m_at; }
    bool IsAtEnd() const { return m_at == m_text.size(); }

    bool Take(QByteArrayView expected);
    /// `"name":`
    bool TakeKey(QByteArrayView name);
    bool TakeInteger(qint64* value = nullptr);
    bool TakeBool();
    /// A string in valid UTF-8 that escapes only what the writer escapes, as the writer does.
    bool TakeString();

private:
    QByteArrayView m_text;
    qsizetype m_at = 0;
};

/// Takes a record's members, all of them in their order, as the writer gives them; `takeField(name, type)`
/// takes each value, given its name and a `std::type_identity` of its type.
template <JsonRecord T, typename TakeField>
bool TakeMembers(FormScan& scan, TakeField&& takeField)
{
    using Fields = decltype(std::declval<const T&>().JsonFields());
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return scan.Take("{")
               && (((Index == 0 || scan.Take(",")) && scan.TakeKey(Detail::FieldNames<T>[Index])
                    && takeField(
                        Detail::FieldNames<T>[Index],
                        std::type_identity<std::remove_cvref_t<std::tuple_element_t<Index, Fields>>> {}))
                   && ...)
               && scan.Take("}");
    }(std::make_index_sequence<std::tuple_size_v<Fields>>{});
}

/// Takes a value of type `T` as the writer gives it.
template <typename T>
bool TakeWritten(FormScan& scan)
{
    if constexpr (std::is_same_v<T, bool>) {
        return scan.TakeBool();
    } else if constexpr (std::is_integral_v<T>) {
        qint64 value = 0;
        return scan.TakeInteger(&value) && std::in_range<T>(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        return scan.TakeString();
    } else if constexpr (Json::Kinds::Is<T, std::vector>) {
        if (!scan.Take("["))
            return false;
        if (scan.Take("]"))
            return true;
        do {
            if (!TakeWritten<typename T::value_type>(scan))
                return false;
        } while (scan.Take(","));
        return scan.Take("]");
    } else {
        return TakeMembers<T>(scan, [&]<typename Field>(std::string_view, std::type_identity<Field>) {
            return TakeWritten<Field>(scan);
        });
    }
}

/// Walks a JSON string of a stored form whose text is itself JSON, indented as the writer indents it, as a
/// scene's extra data is: the text within is read through the string's escapes, without being taken out of
/// it. Only the escapes that the writer gives are taken, at either level, so that a string whose text the
/// steps take whole comes to the same bytes when it is taken apart and written again.
class EscapedFormScan
{
public:
    /// `text` begins with the string's opening quote.
    explicit EscapedFormScan(QByteArrayView text);

    /// Where the walk is in `text`.
    qsizetype At() const { return m_at; }

    bool Take(std::string_view expected);
    /// A line break and the indent of `depth` levels.
    bool TakeLine(int depth);
    /// `"name": `
    bool TakeKey(std::string_view name);
    bool TakeInteger(qint64* value = nullptr);
    /// A number's text as it stands, which the caller compares with what the writer gives for its value.
    bool TakeNumber(std::string* text);
    bool TakeBool();
    bool TakeString();
    /// The closing quote of the string that holds the text.
    bool TakeEnd();

private:
    /// The next byte of the text within, with how many bytes of `text` stand for it; -1 at the string's
    /// end, and at an escape that the writer does not give.
    int Peek(qsizetype* length = nullptr) const;
    int Next();

    QByteArrayView m_text;
    qsizetype m_at = 0;
    bool m_isValid = false;
};

namespace Detail {

template <typename T>
bool IsWrittenNumber(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    constexpr double Largest = std::numeric_limits<T>::max();
    const auto read = static_cast<T>(std::clamp(value, -Largest, Largest));
    // The text must be what the writer gives for the value read, which is not so for a whole number too large
    // for the reader (the writer gives an exponent) or for minus zero (the writer gives a plain zero).
    JsonWriter writer(JsonStyle::Compact);
    writer.Number(read);
    return writer.Take() == QByteArrayView(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace Detail

/// Takes a value of type `T` at `depth` levels in as the writer indents it, within an escaped string.
/// Optional members, which the writer may leave out, are not taken.
template <typename T>
bool TakeIndented(EscapedFormScan& scan, int depth)
{
    if constexpr (std::is_same_v<T, bool>) {
        return scan.TakeBool();
    } else if constexpr (std::is_enum_v<T>) {
        qint64 value = 0;
        return scan.TakeInteger(&value) && std::in_range<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        qint64 value = 0;
        return scan.TakeInteger(&value) && std::in_range<T>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        std::string text;
        return scan.TakeNumber(&text) && Detail::IsWrittenNumber<T>(text);
    } else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>) {
        return scan.TakeString();
    } else if constexpr (Json::Kinds::Is<T, std::shared_ptr>) {
        return TakeIndented<typename T::element_type>(scan, depth);
    } else if constexpr (Json::Kinds::Is<T, std::vector>) {
        if (!scan.Take("["))
            return false;
        if (scan.Take("]"))
            return true;
        do {
            if (!scan.TakeLine(depth + 1) || !TakeIndented<typename T::value_type>(scan, depth + 1))
                return false;
        } while (scan.Take(","));
        return scan.TakeLine(depth) && scan.Take("]");
    } else if constexpr (JsonRecord<T>) {
        using Fields = decltype(std::declval<const T&>().JsonFields());
        constexpr std::size_t Count = std::tuple_size_v<Fields>;
        if (!scan.Take("{"))
            return false;
        if constexpr (Count == 0) {
            return scan.Take("}");
        } else {
            return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                return (((Index == 0 || scan.Take(",")) && scan.TakeLine(depth + 1)
                         && scan.TakeKey(Detail::FieldNames<T>[Index])
                         && TakeIndented<std::remove_cvref_t<std::tuple_element_t<Index, Fields>>>(scan,
                                                                                                   depth + 1))
                        && ...)
                       && scan.TakeLine(depth) && scan.Take("}");
            }(std::make_index_sequence<Count>{});
        }
    } else {
        return false;
    }
}

} // namespace Dravik::VelantoConnect
