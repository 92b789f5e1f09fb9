#pragma once

#include "model/Forward.h"
#include "platform/math/Vector.h"

#include <QString>

#include <span>
#include <vector>

namespace Dravik::VelantoConnect {

struct VectorExtensions
{
    /// "x,y", always with a decimal point, so that it can be read back in any language.
    static QString GetAsString(Vector2 point);
    /// The points joined by blanks.
    static QString GetAsString(std::span<const Vector2> points);
    static constexpr Vector2 SwapXY(Vector2 point) { return {point.y, point.x}; }
    /// A white group marker with a pin at every point.
    static MarkerPtr ToMarkerGroup(std::vector<Vector2> points);
    /// A fiftieth of a line's length, measured in x and y.
    static float TotalLength(std::span<const Vector3> line);
};

} // namespace Dravik::VelantoConnect
