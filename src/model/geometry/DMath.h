#pragma once

#include "platform/math/Vector.h"

#include <vector>

namespace Dravik::VelantoConnect {

/// Plane geometry in map units. A ring is given without repeating its first point.
class DMath
{
public:
    /// The place of a map point on the ground plane, and back.
    static constexpr Vector3 OnGround(Vector2 point) { return {point.x, 0, point.y}; }
    static constexpr Vector2 OnMap(Vector3 point) { return {point.x, point.z}; }
    static std::vector<Vector3> VectorsToVectors3D(const std::vector<Vector2>& points);
    static std::vector<Vector2> Vectors3DToVectors(const std::vector<Vector3>& points);
    /// Map units to (longitude, latitude).
    static std::vector<Vector2> MetersToCoordinates(const std::vector<Vector2>& points);

    /// The centre of a ring's area, or the mean of points that enclose none. Throws `std::out_of_range`
    /// without points.
    static Vector2 FindCentroid(const std::vector<Vector2>& points);
    /// Positive for a clockwise ring.
    static float SignedPolygonArea(const std::vector<Vector2>& ring);
    static float PolygonArea(const std::vector<Vector2>& ring);
    /// By the even-odd rule.
    static bool IsPointInPolygon(const std::vector<Vector2>& poly, Vector2 p);
    /// Whether two segments cross on the ground plane; touching at an end is no crossing.
    static bool IsLinesIntersecting(Vector3 L1_start, Vector3 L1_end, Vector3 L2_start, Vector3 L2_end);

    /// Maps the range from1..to1 onto from2..to2, without clamping.
    static constexpr float Remap(float value, float from1, float to1, float from2, float to2)
    {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
};

} // namespace Dravik::VelantoConnect
