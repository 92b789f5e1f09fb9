/*
 * Gathers ground points into a rectangle and answers how rectangles and points lie to each other.
 * Emptiness is not a flag but a minimum above a maximum, which Include and Intersected both rely
 * on.
 */
#pragma once

#include "platform/math/Vector.h"

#include <algorithm>
#include <limits>

namespace Dravik::VelantoConnect {

/// An axis-aligned rectangle on the ground, in map units. It starts empty.
struct GroundBounds
{
    static constexpr double Infinity = std::numeric_limits<double>::infinity();

    // Reversed infinities let the first included point set both corners without a special case.
    Vector2d Min{Infinity, Infinity};
    Vector2d Max{-Infinity, -Infinity};

    template <typename Points>
    static GroundBounds Around(const Points& points)
    {
        GroundBounds bounds;
        for (const Vector2d point : points)
            bounds.Include(point);
        return bounds;
    }

    void Include(Vector2d point)
    {
        Min = {std::min(Min.x, point.x), std::min(Min.y, point.y)};
        Max = {std::max(Max.x, point.x), std::max(Max.y, point.y)};
    }

    // A single point is not empty: its corners are equal and its size is zero.
    bool IsEmpty() const { return Min.x > Max.x || Min.y > Max.y; }
    // Of use only when not empty, since opposite infinities have no sum.
    Vector2d Center() const { return (Min + Max) / 2; }
    Vector2d Size() const { return Max - Min; }
    GroundBounds Grown(double margin) const
    {
        return {Min - Vector2d{margin, margin}, Max + Vector2d{margin, margin}};
    }

    GroundBounds Intersected(const GroundBounds& other) const
    {
        // Rectangles that lie apart give an empty result: 0 to 10 and 20 to 30 yield a minimum of
        // 20 and a maximum of 10. Touching edges still intersect.
        return {{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)},
                {std::min(Max.x, other.Max.x), std::min(Max.y, other.Max.y)}};
    }

    bool Intersects(const GroundBounds& other) const { return !Intersected(other).IsEmpty(); }
    bool Contains(const GroundBounds& other) const { return Contains(other.Min) && Contains(other.Max); }
    bool Contains(Vector2d point) const
    {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }

    friend bool operator==(const GroundBounds&, const GroundBounds&) = default;
};

} // namespace Dravik::VelantoConnect
