#include "platform/loop/Waits.h"

#include "platform/loop/FrameLoop.h"

namespace Dravik::VelantoConnect {

Wait NextFrame()
{
    return WaitSeconds(0);
}

Wait EndOfFrame()
{
    return Wait([] { return true; }, Detail::FramePhase::EndOfFrame);
}

Wait WaitSeconds(double seconds)
{
    constexpr double RoundingTolerance = 1e-6;
    return Wait([frame = FrameLoop::FrameCount(), end = FrameLoop::Time() + seconds - RoundingTolerance] {
        return FrameLoop::FrameCount() > frame && FrameLoop::Time() >= end;
    });
}

Wait WaitUntil(std::function<bool()> condition)
{
    return Wait(std::move(condition));
}

Wait YieldIfBusy()
{
    return FrameLoop::IsFrameBudgetSpent() ? NextFrame() : Wait([] { return true; });
}

} // namespace Dravik::VelantoConnect
