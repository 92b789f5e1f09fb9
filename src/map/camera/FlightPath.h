#pragma once

#include "map/camera/MapCamera.h"
#include "platform/motion/AnimationCurve.h"

namespace Dravik::VelantoConnect {

/// The heading at share `t` of the shorter way round from one heading to another, in degrees.
double LerpAngle(double from, double to, double t);

/// The way of a camera from where it stands to a pose. It runs straight to a target that is in view; for
/// any other it first rises until both ends could be seen. `progress` is the share of the time, 0 to 1.
class FlightPath
{
public:
    FlightPath(const MapCamera& start, Vector3d target);
    /// Runs straight exactly when `isTargetInView`, whatever the camera sees.
    FlightPath(const MapCamera& start, Vector3d target, bool isTargetInView);

    /// The easing of the move over the ground.
    static const AnimationCurve& MovementCurve();
    /// The shape of the rise, in shares of its peak: take-off, top of the climb, start of the descent,
    /// landing.
    static const AnimationCurve& ZoomCurve();

    Vector2d Target() const { return m_to; }
    /// In map units, and at least 1.
    double GroundDistance() const { return std::max(Distance(m_from, m_to), 1.0); }
    Vector2d PositionAt(double progress) const;
    double AltitudeAt(double progress) const { return m_calculatedZoomCurve.Evaluate(progress); }

private:
    Vector2d m_from;
    Vector2d m_to;
    AnimationCurve m_calculatedZoomCurve;
};

} // namespace Dravik::VelantoConnect
