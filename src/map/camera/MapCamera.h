#pragma once

#include "map/camera/GroundBounds.h"
#include "platform/math/Color.h"

#include <QMatrix4x4>
#include <QRectF>

#include <array>
#include <optional>

namespace Dravik::VelantoConnect {

/// The ground that a camera sees.
struct ViewFootprint
{
    /// Under the viewport's top-left, top-right, bottom-right and bottom-left corners.
    std::array<Vector2d, 4> Corners;
    GroundBounds Bounds;

    bool Overlaps(const GroundBounds& area) const;
};

/// A perspective camera over the ground plane. It is a plain value and needs no window.
///
/// Ground points are in map units. Viewport points are in logical pixels from the map's top left, y down.
class MapCamera
{
public:
    static constexpr double VerticalFieldOfViewDegrees = 60;
    static constexpr double PresenterPitchDegrees = 30;

    /// The ground point looked at.
    Vector2d Position;
    /// The distance from the eye to `Position`.
    double Altitude = 1;
    /// Degrees clockwise from north.
    double Heading = 0;
    /// Degrees away from looking straight down; below 60, so that the horizon stays out of view.
    double Pitch = 0;
    /// Where the map lies in its window. Never empty.
    QRectF Viewport{0, 0, 1280, 720};
    Color BackgroundColor{0.07f, 0.09f, 0.11f, 1};

    /// (x, altitude, z), as scenes store it.
    Vector3d Pose() const { return {Position.x, Altitude, Position.y}; }
    void SetPose(Vector3d pose);
    double GetDistanceToTarget() const { return Altitude; }

    /// Nothing for a point behind the eye.
    std::optional<QPointF> Project(Vector2d ground) const;
    bool Sees(Vector2d ground) const;
    /// A point far above the viewport, where there may be sky, counts as one just below the horizon.
    Vector2d GroundAt(QPointF viewportPoint) const;
    ViewFootprint Footprint() const;

    /// The mouse or first finger, as a viewport point.
    QPointF Pointer() const;
    Vector2d GroundUnderPointer() const { return GroundAt(Pointer()); }

    /// Map units per logical pixel at `Position`.
    double UnitsPerPixel() const { return Altitude / FocalLength(); }
    /// The ground direction that points to the right of the screen.
    Vector2d Right() const;
    /// Takes (x - origin.x, y - origin.y, height) to homogeneous viewport pixels; w is 1 at `Position`.
    /// An origin close to `Position` keeps the floats small, and so the picture steady.
    QMatrix4x4 GroundMatrix(Vector2d origin) const;

    friend bool operator==(const MapCamera&, const MapCamera&) = default;

private:
    double FocalLength() const;
    Vector2d Forward() const;
};

/// The map of the open screen.
struct Harita
{
    /// Null while no map is shown.
    static inline MapCamera* ActiveCamera = nullptr;
};

} // namespace Dravik::VelantoConnect
