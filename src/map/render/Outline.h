#pragma once

#include "map/camera/GroundBounds.h"

#include <map>
#include <vector>

namespace Dravik::VelantoConnect {

/// A line or a ring that can be drawn with no more points than the screen can tell apart.
class Outline
{
public:
    /// The outline at one level of detail.
    struct Detail
    {
        std::vector<Vector2> Points;
        /// For each point, the length of the full outline up to it.
        std::vector<float> Travelled;
    };

    Outline() = default;
    Outline(std::vector<Vector2> points, bool isRing);

    const GroundBounds& Bounds() const { return m_bounds; }
    /// Strays from the outline by at most 2^level map units. A ring ends with its first point again.
    const Detail& At(int level) const;
    /// Three indices into `At(level).Points` for each triangle that fills the ring.
    const std::vector<int>& TrianglesAt(int level) const;

private:
    void RankPoints() const;
    /// Levels that would keep the same points share one entry.
    int EffectiveLevel(int level) const;

    std::vector<Vector2> m_points;
    GroundBounds m_bounds;
    /// For each point, the largest error at which it is still needed.
    mutable std::vector<float> m_importance;
    mutable int m_finestLevel = 0;
    mutable std::map<int, Detail> m_details;
    mutable std::map<int, std::vector<int>> m_triangles;
};

} // namespace Dravik::VelantoConnect
