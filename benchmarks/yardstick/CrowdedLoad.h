#pragma once

// The crowded scene of the map benchmark, shared with the yardstick that draws it the least costly way.

#include <QRandomGenerator>

#include <cmath>
#include <numbers>
#include <vector>

namespace Dravik::VelantoConnect::Benchmark {

/// A ground point in map units, as an offset from the middle of the flight.
struct LoadPoint
{
    float x = 0;
    float y = 0;

    friend LoadPoint operator+(LoadPoint a, LoadPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend LoadPoint operator*(LoadPoint a, float factor) { return {a.x * factor, a.y * factor}; }
};

/// 20,000 group pins, 200 polygons of 500 vertices and 100 paths of 20, spread over the flight's ground.
struct CrowdedLoad
{
    std::vector<LoadPoint> Pins;
    std::vector<std::vector<LoadPoint>> Areas;
    std::vector<std::vector<LoadPoint>> Paths;

    CrowdedLoad()
    {
        constexpr float Reach = 150;
        QRandomGenerator random(1);
        Pins.resize(20000);
        for (LoadPoint& pin : Pins)
            pin = RandomOffset(random, Reach);
        for (int i = 0; i < 200; ++i) {
            const LoadPoint center = RandomOffset(random, Reach);
            Areas.push_back(Border(random, center, 500));
        }
        for (int i = 0; i < 100; ++i) {
            std::vector path{RandomOffset(random, Reach)};
            while (path.size() < 20)
                path.push_back(path.back() + LoadPoint{2, 0} + RandomOffset(random, 2));
            Paths.push_back(std::move(path));
        }
    }

private:
    static LoadPoint RandomOffset(QRandomGenerator& random, float reach)
    {
        return LoadPoint{float(random.bounded(2.0) - 1), float(random.bounded(2.0) - 1)} * reach;
    }

    /// A ragged ring like a district's border.
    static std::vector<LoadPoint> Border(QRandomGenerator& random, LoadPoint center, int vertexCount)
    {
        std::vector<LoadPoint> ring;
        const double phase = random.bounded(6.0);
        for (int i = 0; i < vertexCount; ++i) {
            const double angle = 2 * std::numbers::pi * i / vertexCount;
            const double radius =
                4 + 0.8 * std::sin(3 * angle + phase) + 0.3 * std::sin(11 * angle) + random.bounded(0.05);
            ring.push_back(center
                           + LoadPoint{float(std::cos(angle)), float(std::sin(angle))} * float(radius));
        }
        return ring;
    }
};

} // namespace Dravik::VelantoConnect::Benchmark
