/*
 * Works out a flight in advance as two curves over time, one for the share of ground covered and
 * one for the altitude. The constructor fixes both ends and the climb, and the camera then asks
 * for values by progress.
 */
#include "map/camera/FlightPath.h"

namespace Dravik::VelantoConnect {

double LerpAngle(double from, double to, double t)
{
    // The remainder lies within 180 either way: from 350 to 10 it is 20, so halfway gives 360 and
    // the end 370, not folded back to 10.
    return from + std::remainder(to - from, 360.0) * t;
}

FlightPath::FlightPath(const MapCamera& start, Vector3d target)
    : FlightPath(start, target, start.Sees({target.x, target.z}))
{}

FlightPath::FlightPath(const MapCamera& start, Vector3d target, bool isTargetInView)
    : m_from(start.Position)
    , m_to{target.x, target.z}
{
    // Over a distance of 1000, from altitude 100 to 50, the peak is the largest of 500, 200 and
    // 100.
    const double peak = std::max({GroundDistance() * 0.5, start.Altitude * 2, target.y * 2});
    std::vector<Keyframe> keys = ZoomCurve().Keys();
    for (Keyframe& key : keys)
        key.Value *= peak;
    // The curve's ends are 0, so scaling cannot give them their altitudes.
    keys.front().Value = start.Altitude;
    keys.back().Value = target.y;

    if (isTargetInView)
        keys = {keys.front(), keys.back()};
    m_calculatedZoomCurve = AnimationCurve(std::move(keys));
}

const AnimationCurve& FlightPath::MovementCurve()
{
    // Longer tangents than the altitude's, so that the ground does not rush past while the camera is low.
    constexpr double Softness = 0.6;
    static const AnimationCurve curve(
        {{.Time = 0, .Value = 0, .OutWeight = Softness}, {.Time = 1, .Value = 1, .InWeight = Softness}});
    return curve;
}

const AnimationCurve& FlightPath::ZoomCurve()
{
    static const AnimationCurve curve({{0, 0}, {0.42, 1}, {0.58, 1}, {1, 0}});
    return curve;
}

Vector2d FlightPath::PositionAt(double progress) const
{
    return progress >= 1 ? m_to : Lerp(m_from, m_to, MovementCurve().Evaluate(progress));
}

} // namespace Dravik::VelantoConnect
