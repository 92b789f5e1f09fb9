#include "home/signin/AccountEarthInitializer.h"

#include "core/state/Static.h"

#include <unistd.h>

namespace Dravik::VelantoConnect {

namespace {

constexpr qint64 LeastMemoryMegabytes = 7000;
constexpr double SecondsPerTurn = 300;
/// At this speed a step moves the surface by less than a pixel, so more frames would show nothing more.
constexpr double StepSeconds = 1.0 / 15;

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

Task<> AccountEarthInitializer::Turn()
{
    const double start = FrameLoop::Time();
    while (true) {
        co_await WaitSeconds(StepSeconds);
        m_spin = std::fmod((FrameLoop::Time() - start) / SecondsPerTurn, 1);
        emit spinChanged();
    }
}

} // namespace Dravik::VelantoConnect
