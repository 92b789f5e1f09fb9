/*
 * Times Triangulate on generated coastlines of 5,000 and 50,000 vertices and reports the large
 * ring against the small one, so that the ratio shows how the work grows rather than how fast the
 * machine is. A fixed seed makes the rings the same in all runs. Every timing also compares the
 * triangles' total area with the ring's, so a fast but wrong result fails.
 */
#include "Benchmark.h"
#include "model/geometry/DMath.h"
#include "model/geometry/Triangulator.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace Dravik::VelantoConnect {

namespace {

/// An island with bays and capes at every scale, down to single vertices.
std::vector<Vector2> Coastline(int vertexCount)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::vector<double> radii(vertexCount, 100);
    // Waves run 3, 4, 6, 9, 13 and so on, staying below half the vertex count so that a wave spans
    // more than two vertices. Their heights add up to about 50, half the base radius, so no radius
    // reaches zero and the ring cannot cross itself.
    for (int waves = 3; waves < vertexCount / 2; waves = waves * 3 / 2) {
        const double phase = unit(random) * std::numbers::pi;
        const double height = 30 / std::pow(waves, 0.8);
        for (int index = 0; index < vertexCount; ++index)
            radii[index] += height * std::sin(phase + 2 * std::numbers::pi * waves * index / vertexCount);
    }

    std::vector<Vector2> ring;
    for (int index = 0; index < vertexCount; ++index) {
        const double angle = 2 * std::numbers::pi * index / vertexCount;
        ring.push_back(static_cast<Vector2>(Vector2d{std::cos(angle), std::sin(angle)} * radii[index]));
    }
    return ring;
}

/// The same coast walked the other way round, with its first point repeated at the end.
std::vector<Vector2> ClosedClockwiseCoastline(int vertexCount)
{
    std::vector<Vector2> ring = Coastline(vertexCount);
    std::ranges::reverse(ring);
    ring.push_back(ring.front());
    return ring;
}

double TriangulationMilliseconds(const std::vector<Vector2>& ring)
{
    std::vector<int> indices;
    const double milliseconds = Benchmark::MedianProcessorMilliseconds([&] { indices = Triangulate(ring); });

    double area = 0;
    for (std::size_t first = 0; first < indices.size(); first += 3)
        area +=
            DMath::PolygonArea({ring[indices[first]], ring[indices[first + 1]], ring[indices[first + 2]]});
    // Gaps or overlaps among the triangles move this ratio off 1.
    EXPECT_NEAR(area / DMath::PolygonArea(ring), 1, 1e-6);
    return milliseconds;
}

TEST(TriangulatorBenchmark, TenTimesTheVerticesAreFarFromAHundredTimesTheWork)
{
    // Linear work would give a ratio near 10, quadratic work one near 100.
    Benchmark::Report({.Name = "triangulate-50000-vs-5000",
                       .Measured = TriangulationMilliseconds(Coastline(50'000)),
                       .Yardstick = TriangulationMilliseconds(Coastline(5'000)),
                       .Limit = 30});
    Benchmark::Report({.Name = "triangulate-closed-clockwise-50000-vs-5000",
                       .Measured = TriangulationMilliseconds(ClosedClockwiseCoastline(50'000)),
                       .Yardstick = TriangulationMilliseconds(ClosedClockwiseCoastline(5'000)),
                       .Limit = 30});
}

} // namespace

} // namespace Dravik::VelantoConnect
