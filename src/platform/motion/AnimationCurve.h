#pragma once

#include <vector>

namespace Dravik::VelantoConnect {

struct Keyframe
{
    double Time = 0;
    double Value = 0;
    /// Slopes on either side of the key.
    double InTangent = 0;
    double OutTangent = 0;
    /// How far each tangent reaches, as a share of the time to the neighbouring key.
    double InWeight = 1.0 / 3;
    double OutWeight = 1.0 / 3;
};

/// A smooth curve through keyframes. Before the first key and after the last it keeps their values.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(double startTime, double startValue, double endTime, double endValue);
    static AnimationCurve EaseInOut(double startTime, double startValue, double endTime, double endValue);

    /// 0 for a curve without keys.
    double Evaluate(double time) const;
    /// Ordered by time.
    const std::vector<Keyframe>& Keys() const { return m_keys; }

private:
    std::vector<Keyframe> m_keys;
};

} // namespace Dravik::VelantoConnect
