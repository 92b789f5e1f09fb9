/*
 * Thins a circle of known radius to several detail levels and checks that shape, length, closing
 * point and triangle count still agree with plain geometry.
 */
#include "map/render/Outline.h"

#include <gtest/gtest.h>

namespace Dravik::VelantoConnect {

namespace {

constexpr Vector2 Center{12000, 15000};
constexpr float Radius = 100;

Outline Circle(int pointCount)
{
    std::vector<Vector2> points;
    for (int i = 0; i < pointCount; ++i) {
        const double angle = 2 * std::numbers::pi * i / pointCount;
        points.push_back(Center + Vector2{float(std::cos(angle)), float(std::sin(angle))} * Radius);
    }
    return {points, true};
}

} // namespace

TEST(Outline, DropsOnlyWhatTheLevelCannotShow)
{
    const Outline circle = Circle(5000);
    for (const int level : {-4, 0, 3}) {
        const auto& [points, travelled] = circle.At(level);
        EXPECT_LT(points.size(), 300);
        EXPECT_EQ(points.front(), points.back());
        EXPECT_NEAR(travelled.back(), 2 * std::numbers::pi * Radius, 0.1);
        // The middle of a chord is where a thinned line strays furthest from the circle. Level 3
        // allows 2^3 = 8 units there, level -4 only 0.0625.
        for (std::size_t i = 1; i < points.size(); ++i)
            EXPECT_NEAR(Distance(Center + (points[i - 1] - Center + points[i] - Center) / 2, Center), Radius,
                        std::ldexp(1.0, level));
        // The closing point repeats the first, so n corners are n + 1 points and n - 2 triangles.
        EXPECT_EQ(circle.TrianglesAt(level).size(), 3 * (points.size() - 3));
    }
    EXPECT_EQ(Circle(50).At(-20).Points.size(), 51);
}

} // namespace Dravik::VelantoConnect
