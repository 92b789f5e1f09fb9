#include "home/signin/AccountEarthInitializer.h"

#include "core/state/Static.h"

#include <unistd.h>

#include <algorithm>
#include <numbers>

namespace Dravik::VelantoConnect {

namespace {

constexpr qint64 LeastMemoryMegabytes = 7000;
constexpr double SecondsPerTurn = 300;
/// Until the globe's size is known, steps as often as a full-HD globe needs.
constexpr double FullHdDiameter = 886;
/// However small the globe, it turns at least this often, so that it never seems to stand still.
constexpr double LongestStepSeconds = 0.25;

qint64 MemoryMegabytes()
{
    return qint64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20;
}

} // namespace

AccountEarthInitializer::AccountEarthInitializer(QObject* parent)
    : Behaviour(parent)
{
    if (!IsSimple())
        Tasks().Run(Turn());
}

bool AccountEarthInitializer::IsSimple()
{
    return Static::IsMobile || ForceTestMobile || MemoryMegabytes() < LeastMemoryMegabytes;
}

double AccountEarthInitializer::StepSeconds() const
{
    // The middle of the globe moves fastest: a step of one pixel there is as fine as the screen can show,
    // and each step costs a whole frame.
    const double diameter = m_diameter > 0 ? m_diameter : FullHdDiameter;
    return std::min(SecondsPerTurn / (std::numbers::pi * diameter), LongestStepSeconds);
}

Task<> AccountEarthInitializer::Turn()
{
    const double start = FrameLoop::Time();
    while (true) {
        co_await WaitSeconds(StepSeconds());
        m_spin = std::fmod((FrameLoop::Time() - start) / SecondsPerTurn, 1);
        emit spinChanged();
    }
}

} // namespace Dravik::VelantoConnect
