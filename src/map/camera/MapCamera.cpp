/*
 * Converts between the ground plane and the viewport by one perspective model. The eye stands
 * Altitude away from Position, leaning back by Pitch and turned by Heading. Project and GroundAt
 * are inverses of each other within the view, and GroundMatrix expresses the same projection for
 * drawing. Results are worked out from the public fields on each call, so a changed field takes
 * effect at once.
 */
#include "map/camera/MapCamera.h"

#include "platform/input/Input.h"

#include <QtMath>

namespace Dravik::VelantoConnect {

namespace {

/// How steeply a ray must at least descend to count as meeting the ground.
constexpr double LeastRayDescent = 0.05;

} // namespace

bool ViewFootprint::Overlaps(const GroundBounds& area) const
{
    // Covers the area's own two axes; the loop covers the footprint's edges. Two convex shapes
    // overlap if none of these directions separates them.
    if (!Bounds.Intersects(area))
        return false;

    // The corners run clockwise, so what lies to the left of an edge is outside.
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        const Vector2d edge = Corners[(i + 1) % Corners.size()] - Corners[i];
        // The area's corner that reaches furthest inward across this edge. If even that one is
        // outside, so is the whole area. For an edge running east, it is a corner with the
        // smallest y.
        const Vector2d innermost{edge.y > 0 ? area.Max.x : area.Min.x, edge.x > 0 ? area.Min.y : area.Max.y};
        if (Cross(edge, innermost - Corners[i]) > 0)
            return false;
    }
    return true;
}

void MapCamera::SetPose(Vector3d pose)
{
    Position = {pose.x, pose.z};
    Altitude = pose.y;
}

std::optional<QPointF> MapCamera::Project(Vector2d ground) const
{
    const double pitch = qDegreesToRadians(Pitch);
    const Vector2d right = Right();
    const Vector2d offset = ground - Position;
    const double ahead = Cross(right, offset);
    // With a pitch, ground ahead is further from the eye: at 30 degrees and altitude 100, a point
    // 50 ahead has depth 125.
    const double depth = Altitude + ahead * std::sin(pitch);
    // Written as a negation so that a depth that is not a number is refused too.
    if (!(depth > 0))
        return std::nullopt;

    const double scale = FocalLength() / depth;
    return QPointF(Viewport.width() / 2 + Dot(offset, right) * scale,
                   Viewport.height() / 2 - ahead * std::cos(pitch) * scale);
}

bool MapCamera::Sees(Vector2d ground) const
{
    const auto point = Project(ground);
    return point && QRectF({}, Viewport.size()).contains(*point);
}

Vector2d MapCamera::GroundAt(QPointF viewportPoint) const
{
    const double pitch = qDegreesToRadians(Pitch);
    const double across = (viewportPoint.x() - Viewport.width() / 2) / FocalLength();
    const double up = (Viewport.height() / 2 - viewportPoint.y()) / FocalLength();
    // Project's formula solved for the distance ahead. At a pitch of 30 degrees the top edge meets
    // the ground one altitude ahead and the bottom edge half an altitude behind. The divisor
    // reaches zero at the horizon, hence its lower limit.
    const double ahead = up * Altitude / std::max(std::cos(pitch) - up * std::sin(pitch), LeastRayDescent);
    const double depth = Altitude + ahead * std::sin(pitch);
    return Position + Right() * (across * depth) + Forward() * ahead;
}

ViewFootprint MapCamera::Footprint() const
{
    const QRectF view({}, Viewport.size());
    const std::array corners{GroundAt(view.topLeft()), GroundAt(view.topRight()),
                             GroundAt(view.bottomRight()), GroundAt(view.bottomLeft())};
    return {corners, GroundBounds::Around(corners)};
}

QPointF MapCamera::Pointer() const
{
    return Input::MousePosition() - Viewport.topLeft();
}

QMatrix4x4 MapCamera::GroundMatrix(Vector2d origin) const
{
    const double sine = std::sin(qDegreesToRadians(Pitch));
    const double cosine = std::cos(qDegreesToRadians(Pitch));
    // Subtracted in doubles, before the columns are rounded to floats.
    const Vector2d shift = origin - Position;

    // Each column is the image of one unit step. The eye distance belongs only to the origin's
    // column, as steps are directions. Dividing all parts by Altitude leaves the projected pixels
    // unchanged.
    const auto column = [&](Vector2d ground, double height, double eyeDistance) {
        const double ahead = Dot(ground, Forward());
        const double depth = eyeDistance + ahead * sine - height * cosine;
        const double x = Viewport.width() / 2 * depth + FocalLength() * Dot(ground, Right());
        const double y = Viewport.height() / 2 * depth - FocalLength() * (ahead * cosine + height * sine);
        // z stays zero: the scene graph uses it for the stacking order.
        return QVector4D(float(x / Altitude), float(y / Altitude), 0, float(depth / Altitude));
    };

    QMatrix4x4 matrix;
    matrix.setColumn(0, column({1, 0}, 0, 0));
    matrix.setColumn(1, column({0, 1}, 0, 0));
    matrix.setColumn(2, column({}, 1, 0));
    matrix.setColumn(3, column(shift, 0, Altitude));
    return matrix;
}

double MapCamera::FocalLength() const
{
    // Depends on the height alone: 720 pixels give 360 / tan 30°, about 624. A wider viewport
    // shows more ground at the same scale.
    return Viewport.height() / 2 / std::tan(qDegreesToRadians(VerticalFieldOfViewDegrees / 2));
}

Vector2d MapCamera::Right() const
{
    const double heading = qDegreesToRadians(Heading);
    // At heading 90 this is (0, -1), south, and Forward is (1, 0), east.
    return {std::cos(heading), -std::sin(heading)};
}

Vector2d MapCamera::Forward() const
{
    const Vector2d right = Right();
    return {-right.y, right.x};
}

} // namespace Dravik::VelantoConnect
