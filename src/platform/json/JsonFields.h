#pragma once

#include <array>
#include <string_view>
#include <tuple>

/// Lists a record's stored fields, inherited ones included, in the order in which they are written. Reading
/// and writing (Json.h) both follow from this list. It goes in the public part, after the fields.
#define JSON_FIELDS(...) JSON_FIELDS_NAMED(#__VA_ARGS__, __VA_ARGS__)

/// The same for members whose stored names differ from the fields':
/// JSON_FIELDS_NAMED("class, id", Class, Id).
// clang-format off
#define JSON_FIELDS_NAMED(names, ...) \
    static constexpr std::string_view JsonNames = names; \
    auto JsonFields() { return std::tie(__VA_ARGS__); } \
    auto JsonFields() const { return std::tie(__VA_ARGS__); }
// clang-format on

namespace Dravik::VelantoConnect {

template <typename T>
concept JsonRecord = requires { T::JsonNames; };

namespace Detail {

template <std::size_t Count>
consteval std::array<std::string_view, Count> SplitNames(std::string_view list)
{
    std::array<std::string_view, Count> names;
    for (auto& name : names) {
        list.remove_prefix(list.find_first_not_of(", "));
        name = list.substr(0, list.find_first_of(", "));
        list.remove_prefix(name.size());
    }
    return names;
}

template <JsonRecord T>
inline constexpr auto FieldNames =
    SplitNames<std::tuple_size_v<decltype(std::declval<T&>().JsonFields())>>(T::JsonNames);

} // namespace Detail

} // namespace Dravik::VelantoConnect
