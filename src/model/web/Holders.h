#pragma once

#include "platform/json/Json.h"

/// The server forms carry nested values as JSON texts, each wrapped in an object with a single member.
/// Reading gives the default for an empty text and throws `JsonError` for a malformed one.
namespace Dravik::VelantoConnect {

template <typename T>
struct ObjectHolder
{
    T obj{};

    JSON_FIELDS(obj)
};

template <typename T>
struct ListHolder
{
    std::vector<T> list;

    JSON_FIELDS(list)
};

template <typename T>
struct ArrayHolder
{
    std::vector<T> arr;

    JSON_FIELDS(arr)
};

template <typename Holder>
Holder ReadHolder(const QString& text)
{
    return text.isEmpty() ? Holder{} : Json::FromText<Holder>(text.toUtf8());
}

template <typename T>
QString SerializeObject(const T& value)
{
    return QString::fromUtf8(Json::ToText(ObjectHolder<T>{value}));
}

template <typename T>
QString SerializeList(const std::vector<T>& values)
{
    return QString::fromUtf8(Json::ToText(ListHolder<T>{values}));
}

template <typename T>
QString SerializeArray(const std::vector<T>& values)
{
    return QString::fromUtf8(Json::ToText(ArrayHolder<T>{values}));
}

template <typename T>
T DeserializeObject(const QString& text)
{
    return ReadHolder<ObjectHolder<T>>(text).obj;
}

template <typename T>
std::vector<T> DeserializeList(const QString& text)
{
    return ReadHolder<ListHolder<T>>(text).list;
}

template <typename T>
std::vector<T> DeserializeArray(const QString& text)
{
    return ReadHolder<ArrayHolder<T>>(text).arr;
}

} // namespace Dravik::VelantoConnect
