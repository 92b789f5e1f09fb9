#include "ui/effects/EffectBursts.h"

#include "platform/system/QmlSetup.h"

#include <cmath>

namespace Dravik::VelantoConnect {

namespace {

/// Seconds since the current period began, in steps of `StepsPerSecond`: a burst needs no more frames
/// than these to look smooth, and each of its frames redraws the window.
double IntoPeriod()
{
    const double into = std::fmod(FrameLoop::Time(), EffectBursts::PeriodSeconds);
    return std::floor(into * EffectBursts::StepsPerSecond) / EffectBursts::StepsPerSecond;
}

} // namespace

EffectBursts::EffectBursts()
{
    FrameLoop::OnUpdate.Attach(this, [this] {
        const double sweep = Sweep();
        if (sweep != m_lastSweep) {
            m_lastSweep = sweep;
            emit advanced();
        }
    });
}

EffectBursts& EffectBursts::Instance()
{
    static EffectBursts* bursts = new EffectBursts;
    return *bursts;
}

EffectBursts* EffectBursts::create(QQmlEngine*, QJSEngine*)
{
    return KeptByCpp(&Instance());
}

double EffectBursts::Sweep()
{
    return std::min(IntoPeriod() / BurstSeconds, 1.0);
}

double EffectBursts::MovingSeconds()
{
    const double periods = std::floor(FrameLoop::Time() / PeriodSeconds);
    return periods * BurstSeconds + std::min(IntoPeriod(), BurstSeconds);
}

} // namespace Dravik::VelantoConnect
