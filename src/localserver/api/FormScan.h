#pragma once

#include "platform/json/Json.h"

#include <QByteArrayView>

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

} // namespace Dravik::VelantoConnect
