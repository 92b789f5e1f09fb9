/*
 * Checks the map's geometry by results that can be worked out by hand or by a second route.
 * Conversions are held against known corners of the world, and a point is sent to map units and
 * back. Triangulation is judged by area: the triangles' areas are added up and compared with the
 * area of the ring itself, so a gap or an overlap shows without fixing which triangles are chosen.
 * Seeded random stars add many rings to the few written by hand.
 */
#include "model/geometry/DMath.h"
#include "model/geometry/GPSCalculator.h"
#include "model/geometry/Triangulator.h"
#include "model/geometry/WebMercator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <random>
#include <ranges>

namespace Dravik::VelantoConnect {

namespace {

using Ring = std::vector<Vector2>;

double CoveredArea(const Ring& ring)
{
    // Three indices in a row name the corners of one triangle, so the loop goes on by three; no
    // indices give an area of 0.
    const std::vector<int> indices = Triangulate(ring);
    double area = 0;
    for (std::size_t first = 0; first < indices.size(); first += 3)
        area +=
            DMath::PolygonArea({ring[indices[first]], ring[indices[first + 1]], ring[indices[first + 2]]});
    return area;
}

// The angle only grows, so the corners go once round the origin and the unrounded outline does not
// cross itself. On the grid, (50, 30) becomes (13, 8): corners of such small whole numbers often
// line up or fall together, which is what the triangulator has to bear.
Ring JaggedStar(int count, unsigned seed, bool onGrid)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> radius(20, 100);
    Ring ring;
    for (int index = 0; index < count; ++index) {
        const double angle = 2 * std::numbers::pi * index / count;
        const auto point = static_cast<Vector2>(Vector2d{std::cos(angle), std::sin(angle)} * radius(random));
        ring.push_back(onGrid ? Vector2{std::round(point.x / 4), std::round(point.y / 4)} : point);
    }
    return ring;
}

TEST(MapUnits, SpanTheWorldAndConvertBack)
{
    EXPECT_EQ(GPSCalculator::Find_Meters({0, -180}), (Vector2{-65536, 0}));
    EXPECT_NEAR(GPSCalculator::Find_Meters({85.0511, 180}).y, 65536, 1);

    // Latitude goes in first, but the result has longitude in x and latitude in y.
    const Vector2 ankara = DMath::MetersToCoordinates({GPSCalculator::Find_Meters({39.92, 32.85})}).front();
    EXPECT_NEAR(ankara.x, 32.85, 1e-4);
    EXPECT_NEAR(ankara.y, 39.92, 1e-4);

    // Of the four tiles at zoom 1 this is the upper right one. Rows count downwards, so yMin is
    // the northern edge and yMax the equator.
    const TileBounds northEast = WebMercator::TileLatLonBounds({1, 0}, 1);
    EXPECT_NEAR(northEast.xMin, 0, 1e-3);
    EXPECT_NEAR(northEast.yMin, 85.0511, 1e-3);
    EXPECT_NEAR(northEast.xMax, 180, 1e-3);
    EXPECT_NEAR(northEast.yMax, 0, 1e-3);
}

TEST(DMath, FindsTheCentroidOfASmallRingFarFromTheOrigin)
{
    // The products of these coordinates are near 190,000,000, where single precision steps by 16,
    // while the square's area is 0.25. Summing them without first moving the ring near the origin
    // would lose the result.
    Ring square{{11960, 15870}, {11960.5, 15870}, {11960.5, 15870.5}, {11960, 15870.5}};
    EXPECT_EQ(DMath::FindCentroid(square), (Vector2{11960.25, 15870.25}));
    std::ranges::reverse(square);
    EXPECT_EQ(DMath::FindCentroid(square), (Vector2{11960.25, 15870.25}));

    // A ring without area has no centroid by area, so the mean of its corners counts: (0 + 1 + 5)
    // / 3 = 2.
    EXPECT_EQ(DMath::FindCentroid({{0, 0}, {1, 1}, {5, 5}}), (Vector2{2, 2}));
    EXPECT_EQ(DMath::FindCentroid({{0, 0}, {4, 2}}), (Vector2{2, 1}));
    EXPECT_THROW(DMath::FindCentroid({}), std::out_of_range);
}

TEST(DMath, TellsWindingContainmentAndCrossings)
{
    // Clockwise, with y pointing up, gives a positive area. On the border, the right edge of this
    // square counts as inside and the left one as outside.
    const Ring clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_EQ(DMath::SignedPolygonArea(clockwise), 1);
    EXPECT_TRUE(DMath::IsPointInPolygon(clockwise, {0.5, 0.5}));
    EXPECT_FALSE(DMath::IsPointInPolygon(clockwise, {0.5, -0.5}));
    EXPECT_TRUE(DMath::IsPointInPolygon(clockwise, {1, 0.5}));
    EXPECT_FALSE(DMath::IsPointInPolygon(clockwise, {0, 0.5}));

    // Height is ignored: seen from above these cross at (1, 1), though one lies 9 higher. Sharing
    // an end, or running parallel, is no crossing.
    EXPECT_TRUE(DMath::IsLinesIntersecting({0, 0, 0}, {2, 0, 2}, {0, 9, 2}, {2, 9, 0}));
    EXPECT_FALSE(DMath::IsLinesIntersecting({0, 0, 0}, {2, 0, 2}, {2, 0, 2}, {4, 0, 0}));
    EXPECT_FALSE(DMath::IsLinesIntersecting({0, 0, 0}, {2, 0, 0}, {0, 0, 1}, {2, 0, 1}));
}

TEST(Triangulator, CoversExactlyTheRingInEitherWindingClosedOrNot)
{
    std::vector<Ring> rings{
        {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}},
        {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {5, 5}, {2, 2}, {0, 2}},
        // A hole that is reached by a cut, and two squares that touch at a corner.
        {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {2, 2}, {2, 4}, {4, 4}, {4, 2}, {2, 2}},
        {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}},
        JaggedStar(2000, 1, false),
    };
    for (unsigned seed = 0; seed < 200; ++seed)
        rings.push_back(JaggedStar(24, seed, true));

    for (std::size_t index = 0; index < rings.size(); ++index) {
        Ring& ring = rings[index];
        const double area = DMath::PolygonArea(ring);
        EXPECT_NEAR(CoveredArea(ring), area, area * 1e-5) << "ring " << index;
        // The area was taken before this change, and neither the other winding nor a repeated
        // first corner may alter it.
        std::ranges::reverse(ring);
        ring.push_back(ring.front());
        EXPECT_NEAR(CoveredArea(ring), area, area * 1e-5) << "ring " << index << ", reversed and closed";
    }
}

TEST(Triangulator, EndsOnDegenerateRings)
{
    for (const Ring& flat :
         std::vector<Ring>{{}, {{1, 1}}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, Ring(5)})
        EXPECT_TRUE(Triangulate(flat).empty());
    // The corner that is not a number is left out, and the other three make a triangle of 2 * 2 /
    // 2 = 2.
    EXPECT_EQ(CoveredArea({{0, 0}, {0, 2}, {NAN, 1}, {2, 0}}), 2);

    // Shuffled corners make a ring that crosses itself, with no area to compare. What counts is
    // that the call returns, with at most 9000 indices for 3000 corners.
    Ring tangle = JaggedStar(3000, 1, false);
    std::ranges::shuffle(tangle, std::mt19937(1));
    EXPECT_LE(Triangulate(tangle).size(), 3 * tangle.size());
}

} // namespace

} // namespace Dravik::VelantoConnect
