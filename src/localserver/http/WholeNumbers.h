#pragma once

#include "platform/json/Json.h"

#include <cmath>

namespace Dravik::VelantoConnect {

/// Throws `JsonError` where the text gives a number that is not whole, such as 1.5, for a field that holds
/// an integer; reading it would cut it to another id. What does not fit at all the reading refuses itself.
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
    } else if (const auto number = json.AsNumber(); number && std::trunc(*number) != *number) {
        throw JsonError("A whole number was expected.");
    }
}

} // namespace Dravik::VelantoConnect
