/*
 * Thins a line or ring to the points that matter at a level of detail, and triangulates what is
 * left. The first call of `At` or `TrianglesAt` ranks the points through `EffectiveLevel`. The
 * points and triangles of a level are made on demand and kept in mutable maps, so these const
 * methods do write to the object.
 */
#include "map/render/Outline.h"

#include "model/geometry/Triangulator.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float Indispensable = std::numeric_limits<float>::max();

double SquaredDistanceToSegment(Vector2d point, Vector2d start, Vector2d end)
{
    const Vector2d segment = end - start;
    // Clamped below, so that beyond an end the distance is to that end. A closed ring starts as a
    // segment of no length, where 0 avoids a division by zero.
    const double share = segment.IsZero() ? 0 : Dot(point - start, segment) / segment.LengthSquared();
    return (point - (start + segment * std::clamp(share, 0.0, 1.0))).LengthSquared();
}

} // namespace

Outline::Outline(std::vector<Vector2> points, bool isRing)
    : m_points(std::move(points))
    , m_bounds(GroundBounds::Around(m_points))
{
    if (isRing && m_points.size() > 2 && m_points.front() != m_points.back())
        m_points.push_back(m_points.front());
}

const Outline::Detail& Outline::At(int level) const
{
    level = EffectiveLevel(level);
    const auto [entry, isNew] = m_details.try_emplace(level);
    Detail& detail = entry->second;
    if (!isNew)
        return detail;

    const float tolerance = std::ldexp(1.0f, level);
    double travelled = 0;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        travelled += i > 0 ? Distance(m_points[i - 1], m_points[i]) : 0;
        if (m_importance[i] >= tolerance) {
            detail.Points.push_back(m_points[i]);
            detail.Travelled.push_back(float(travelled));
        }
    }
    return detail;
}

const std::vector<int>& Outline::TrianglesAt(int level) const
{
    const auto [entry, isNew] = m_triangles.try_emplace(EffectiveLevel(level));
    if (isNew)
        entry->second = Triangulate(At(level).Points);
    return entry->second;
}

int Outline::EffectiveLevel(int level) const
{
    if (m_importance.size() != m_points.size())
        RankPoints();
    return std::max(level, m_finestLevel);
}

/// Douglas-Peucker, run to its end: a span is split at its farthest point, whose distance is its importance.
void Outline::RankPoints() const
{
    struct Span
    {
        std::size_t First;
        std::size_t Last;
        float Ceiling;
    };

    m_importance.assign(m_points.size(), 0);
    m_importance.front() = m_importance.back() = Indispensable;
    float least = Indispensable;

    std::vector<Span> open{{0, m_points.size() - 1, Indispensable}};
    while (!open.empty()) {
        const Span span = open.back();
        open.pop_back();

        std::size_t farthest = span.First;
        double largest = 0;
        for (std::size_t i = span.First + 1; i < span.Last; ++i) {
            const double distance =
                SquaredDistanceToSegment(m_points[i], m_points[span.First], m_points[span.Last]);
            if (distance > largest)
                std::tie(farthest, largest) = std::pair(i, distance);
        }
        // No point in between lies off the segment; they keep importance 0 and appear at no level.
        if (farthest == span.First)
            continue;

        // A point may not outrank the one that split its span, or a level could keep it without
        // that one: 5 under a ceiling of 3 becomes 3.
        const float importance = std::min(float(std::sqrt(largest)), span.Ceiling);
        m_importance[farthest] = importance;
        least = std::min(least, importance);
        open.push_back({span.First, farthest, importance});
        open.push_back({farthest, span.Last, importance});
    }
    // The largest power of two that still keeps every ranked point: a least importance of 5 gives
    // level 2 (4 units), which levels 1 and 0 then share.
    m_finestLevel = std::ilogb(least);
}

} // namespace Dravik::VelantoConnect
