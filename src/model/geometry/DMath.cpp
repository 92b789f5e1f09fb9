/*
 * Implements plane geometry on map points, with the ground plane's x and z standing for the map's
 * x and y. Inputs are single precision, but sums and cross products are taken in double so that
 * large coordinates do not swallow small differences.
 */
#include "model/geometry/DMath.h"

#include "model/geometry/GPSCalculator.h"

#include <algorithm>
#include <stdexcept>

namespace Dravik::VelantoConnect {

namespace {

/// An area this small beside the parts it was summed from is only rounding.
constexpr double NegligibleAreaShare = 1e-9;

// The element type of the result is deduced from what the conversion returns for a default point.
template <typename Point, typename Convert>
auto Converted(const std::vector<Point>& points, Convert convert)
{
    std::vector<decltype(convert(Point{}))> result(points.size());
    std::ranges::transform(points, result.begin(), convert);
    return result;
}

} // namespace

std::vector<Vector3> DMath::VectorsToVectors3D(const std::vector<Vector2>& points)
{
    return Converted(points, OnGround);
}

std::vector<Vector2> DMath::Vectors3DToVectors(const std::vector<Vector3>& points)
{
    return Converted(points, OnMap);
}

std::vector<Vector2> DMath::MetersToCoordinates(const std::vector<Vector2>& points)
{
    return Converted(points, [](Vector2 point) { return GPSCalculator::Find_LatLng(point.y, point.x); });
}

Vector2 DMath::FindCentroid(const std::vector<Vector2>& points)
{
    if (points.empty())
        throw std::out_of_range("A centroid needs at least one point");

    // Far from the origin, products of absolute coordinates would drown a small ring's area.
    const Vector2d base = points.front();
    Vector2d previous;
    Vector2d sum;
    Vector2d moment;
    double twiceArea = 0;
    double sweptArea = 0;
    // Sums the triangles between the first point and each following edge. The closing edge touches
    // the base and adds nothing, so it is left out. For the square (0,0), (0,2), (2,2), (2,0) the
    // moment is (-24,-24) and twice the area -8, giving (1,1); the sign cancels, so either
    // direction works.
    for (const Vector2d point : points) {
        const Vector2d current = point - base;
        const double cross = Cross(previous, current);
        twiceArea += cross;
        sweptArea += std::abs(cross);
        moment += (previous + current) * cross;
        sum += current;
        previous = current;
    }

    // The comparison is strict, so a single point, where both sums are 0, falls to the mean
    // instead of dividing by zero.
    const bool hasArea = std::abs(twiceArea) > sweptArea * NegligibleAreaShare;
    return static_cast<Vector2>(
        base + (hasArea ? moment / (3 * twiceArea) : sum / static_cast<double>(points.size())));
}

float DMath::SignedPolygonArea(const std::vector<Vector2>& ring)
{
    double twiceArea = 0;
    for (std::size_t index = 0; index < ring.size(); ++index) {
        const Vector2d from = ring[index];
        // The remainder joins the last point to the first. An empty ring skips the loop and has
        // area 0.
        const Vector2d to = ring[(index + 1) % ring.size()];
        twiceArea += (to.x - from.x) * (to.y + from.y);
    }
    return static_cast<float>(twiceArea / 2);
}

float DMath::PolygonArea(const std::vector<Vector2>& ring)
{
    return std::abs(SignedPolygonArea(ring));
}

bool DMath::IsPointInPolygon(const std::vector<Vector2>& poly, Vector2 p)
{
    if (poly.size() < 3)
        return false;

    bool isInside = false;
    Vector2 previous = poly.back();
    for (const Vector2 current : poly) {
        // An edge counts if exactly one end lies left of the point, so a shared corner is not
        // counted twice and vertical edges drop out.
        if ((previous.x < p.x) != (current.x < p.x)) {
            const Vector2d left = previous.x < current.x ? previous : current;
            const Vector2d right = previous.x < current.x ? current : previous;
            // Ordering the ends from left to right keeps the sign independent of the ring's
            // direction. For (1,1) in a square from 0 to 2, just one of the two horizontal edges
            // passes, so the point is inside.
            if (Cross(right - left, Vector2d(p) - left) < 0)
                isInside = !isInside;
        }
        previous = current;
    }
    return isInside;
}

bool DMath::IsLinesIntersecting(Vector3 L1_start, Vector3 L1_end, Vector3 L2_start, Vector3 L2_end)
{
    const Vector2d firstStart = OnMap(L1_start);
    const Vector2d secondStart = OnMap(L2_start);
    const Vector2d first = Vector2d(OnMap(L1_end)) - firstStart;
    const Vector2d second = Vector2d(OnMap(L2_end)) - secondStart;
    const double determinant = Cross(first, second);
    // Parallel segments, overlapping ones included, and segments without length end here.
    if (determinant == 0)
        return false;

    // These are the fractions along each segment where the lines meet. For (0,0)-(2,2) and
    // (0,2)-(2,0) both are 0.5.
    const double alongFirst = Cross(second, firstStart - secondStart) / determinant;
    const double alongSecond = Cross(first, firstStart - secondStart) / determinant;
    return alongFirst > 0 && alongFirst < 1 && alongSecond > 0 && alongSecond < 1;
}

} // namespace Dravik::VelantoConnect
