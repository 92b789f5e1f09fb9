#pragma once

#include "platform/math/Vector.h"

namespace Dravik::VelantoConnect {

/// A scene's camera as the clipboard holds it.
struct CameraData
{
    /// x, altitude and z in map units.
    Vector3 Position;

    JSON_FIELDS(Position)
};

} // namespace Dravik::VelantoConnect
