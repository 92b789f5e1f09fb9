#pragma once

#include "platform/math/Vector.h"

namespace Dravik::VelantoConnect {

/// What a presentation gets where it says nothing itself. These are keys of the settings file too.
struct UserConfig
{
    /// In map units, with the altitude in `y`: all of Turkey.
    Vector3 DefaultStartCamera{12830, 4200, 15440};
    /// A base map's id.
    int DefaultTileProvider = 0;

    JSON_FIELDS(DefaultStartCamera, DefaultTileProvider)

    static UserConfig& Get()
    {
        static UserConfig config;
        return config;
    }
};

} // namespace Dravik::VelantoConnect
