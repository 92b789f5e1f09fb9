/*
 * Turns a share from 0 to 1 into a colour between two neighbouring stops. The subclasses move the
 * share frame by frame, and each move is announced so that bindings read the colour again.
 */
#include "ui/effects/ColorCycles.h"

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "ui/effects/EffectBursts.h"

#include <cmath>

namespace Dravik::VelantoConnect {

namespace {

template <typename T>
T Sample(const QList<T>& stops, double share)
{
    if (stops.isEmpty())
        return {};
    const double position = share * static_cast<double>(stops.size() - 1);
    const auto before = static_cast<qsizetype>(position);
    // With three stops, share 0.75 gives position 1.5, halfway between the second and the third.
    // At share 1 there is no next stop, and the last one stands in.
    return Lerp(stops[before], stops.value(before + 1, stops.last()), position - static_cast<double>(before));
}

} // namespace

QColor ColorCycle::CurrentColor() const
{
    QList<Color> stops;
    for (const QVariant& color : m_colors)
        stops << Color::From(color.value<QColor>());
    return Sample(stops, m_share).ToQColor();
}

void ColorCycle::SetShare(double share)
{
    m_share = std::clamp(share, 0.0, 1.0);
    emit advanced();
}

void ImageColorAnimator::Update()
{
    // With 0.7 seconds a leg, 1.05 moving seconds make 1.5 legs: the way back, at share 0.5.
    const double legs = std::fmod(EffectBursts::MovingSeconds() / std::max(m_seconds, 0.01), 2.0);
    const double share = legs > 1 ? 2 - legs : legs;
    // Between bursts nothing changes, and nothing asks for a frame.
    if (share != Share())
        SetShare(share);
}

QColor RenkAnimasyonu::Emission() const
{
    const Color color = Color::From(CurrentColor());
    // The glow keeps the colour's own alpha whatever the brightness.
    return (color * static_cast<float>(Sample(m_brightness, Share()))).WithAlpha(color.a).ToQColor();
}

void RenkAnimasyonu::Update()
{
    const double next = Share() + FrameLoop::DeltaTime() * m_speed;
    SetShare(next > 1 ? 0 : next);
}

} // namespace Dravik::VelantoConnect
