#pragma once

#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

#include <type_traits>

namespace Dravik::VelantoConnect {

/// A stored number or enumeration value. One that lies outside its range is logged and read as the default.
template <typename T>
struct RangedPreference
{
    const char* Key;
    T Default;
    T Min;
    T Max;

    T Get() const
    {
        const T value = ReadUnchecked();
        if (Min <= value && value <= Max)
            return value;
        Log::Warning(QString("The preference %1 is out of range; its default is used.").arg(Key));
        return Default;
    }

    void Set(T value) const
    {
        if constexpr (std::is_floating_point_v<T>)
            Preferences::SetFloat(Key, value);
        else
            Preferences::SetInt(Key, static_cast<int>(value));
    }

private:
    T ReadUnchecked() const
    {
        if constexpr (std::is_floating_point_v<T>)
            return Preferences::GetFloat(Key, Default);
        else
            return static_cast<T>(Preferences::GetInt(Key, static_cast<int>(Default)));
    }
};

} // namespace Dravik::VelantoConnect
