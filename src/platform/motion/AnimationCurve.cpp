/*
 * Evaluates a weighted Bézier curve through keyframes. The constructor sorts the keys once, and
 * Evaluate relies on that order to find the two around a time. Time and value are separate Béziers
 * over one parameter, so ParameterAt first solves the time one and CubicBezier then gives the
 * value.
 */
#include "platform/motion/AnimationCurve.h"

#include <algorithm>

namespace Dravik::VelantoConnect {

namespace {

double CubicBezier(double p0, double p1, double p2, double p3, double u)
{
    const double v = 1 - u;
    return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
}

/// The parameter at which a segment with these weights has covered `share` of its time.
double ParameterAt(double share, double outWeight, double inWeight)
{
    constexpr int Halvings = 48;
    double low = 0;
    double high = 1;
    // Bisection needs time to grow with the parameter, which holds for weights from 0 to 1.
    for (int i = 0; i < Halvings; ++i) {
        const double middle = (low + high) / 2;
        (CubicBezier(0, outWeight, 1 - inWeight, 1, middle) <= share ? low : high) = middle;
    }
    return low;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
    : m_keys(std::move(keys))
{
    std::ranges::stable_sort(m_keys, {}, &Keyframe::Time);
}

AnimationCurve AnimationCurve::Linear(double startTime, double startValue, double endTime, double endValue)
{
    // From (0, 0) to (2, 10) the slope is 5 and the inner control values are 3.33 and 6.67, a
    // straight line. Equal times would divide by zero.
    const double slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(double startTime, double startValue, double endTime, double endValue)
{
    // The tangents stay flat, so a quarter of the time gives 0.15625 of the change.
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

double AnimationCurve::Evaluate(double time) const
{
    if (m_keys.empty())
        return 0;
    // The first key later than `time`, so the span below is above zero and the last of several
    // keys at one time counts.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Keyframe::Time);
    if (next == m_keys.begin())
        return m_keys.front().Value;
    if (next == m_keys.end())
        return m_keys.back().Value;

    const Keyframe& from = *std::prev(next);
    const Keyframe& to = *next;
    const double span = to.Time - from.Time;
    return CubicBezier(from.Value, from.Value + from.OutTangent * from.OutWeight * span,
                       to.Value - to.InTangent * to.InWeight * span, to.Value,
                       ParameterAt((time - from.Time) / span, from.OutWeight, to.InWeight));
}

} // namespace Dravik::VelantoConnect
