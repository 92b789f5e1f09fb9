#pragma once

#include "platform/json/Json.h"

#include <cmath>

namespace Dravik::VelantoConnect {

/// Throws `JsonError` where the text gives anything but a whole number, such as 1.5 or "1", for a field that
/// holds an integer: reading a fraction would cut it to another id, and a request names its ids as numbers.
/// What does not fit at all the reading refuses itself. Only the server asks this of what it is sent; the
/// application's reading of answers stays as lenient as the servers that it talks to need.
template <typename T>
void RequireWholeNumbers(JsonValue json)
{
    if constexpr (Json::Kinds::Is<T, std::shared_ptr>) {
        RequireWholeNumbers<typename T::element_type>(json);
    } else if constexpr (Json::Kinds::Is<T, std::optional>) {
        RequireWholeNumbers<typename T::value_type>(json);
    } else if constexpr (Json::Kinds::Is<T, std::vector>) {
        for (const JsonValue element : json.Elements())
            RequireWholeNumbers<typename T::value_type>(element);
    } else if constexpr (std::is_same_v<T, bool> || !(std::is_integral_v<T> || std::is_enum_v<T>)) {
        if constexpr (JsonRecord<T>) {
            using Fields = decltype(std::declval<T&>().JsonFields());
            for (const JsonMember member : json.Members()) {
                [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                    const auto check = [&]<std::size_t At>() {
                        if (Detail::FieldNames<T>[At] != member.Key)
                            return false;
                        RequireWholeNumbers<std::remove_cvref_t<std::tuple_element_t<At, Fields>>>(
                            member.Value);
                        return true;
                    };
                    (void)(check.template operator()<Index>() || ...);
                }(std::make_index_sequence<std::tuple_size_v<Fields>>());
            }
        }
    } else if (!json.IsNull()) {
        const auto number = json.IsNumber() ? json.AsNumber() : std::nullopt;
        if (!number || std::trunc(*number) != *number)
            throw JsonError("A whole number was expected.");
    }
}

} // namespace Dravik::VelantoConnect
