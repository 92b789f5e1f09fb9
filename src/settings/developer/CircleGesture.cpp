/*
 * Judges a stroke by the distance and direction of its points, seen from the middle of its
 * bounding box.
 */
#include "settings/developer/CircleGesture.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace Dravik::VelantoConnect {

namespace {

constexpr double SmallestRadiusPixels = 30;
// With a nearest point at 40 pixels, the farthest may be at 100.
constexpr double LargestRadiusRatio = 2.5;
/// A hand seldom closes the circle.
constexpr double LeastTurnDegrees = 320;

} // namespace

bool IsCircle(const QPolygonF& stroke)
{
    if (stroke.isEmpty())
        return false;

    const QPointF center = stroke.boundingRect().center();
    QLineF previous(center, stroke.first());
    double nearest = previous.length();
    double farthest = nearest;
    double turn = 0;
    for (const QPointF point : stroke) {
        const QLineF ray(center, point);
        nearest = std::min(nearest, ray.length());
        farthest = std::max(farthest, ray.length());
        // Brings a step into the range from -180 to 180: 350 degrees count as -10. Turns back and
        // forth thus cancel out, and the sign of the sum tells the direction.
        turn += std::remainder(previous.angleTo(ray), 360.0);
        previous = ray;
    }
    return nearest >= SmallestRadiusPixels && farthest <= nearest * LargestRadiusRatio
           && std::abs(turn) >= LeastTurnDegrees;
}

} // namespace Dravik::VelantoConnect
