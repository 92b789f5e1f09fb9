#pragma once

#include "platform/loop/Event.h"

#include <cstdint>

namespace Dravik::VelantoConnect {

/// The one clock of the application. A frame runs, in this order: input, `OnFrameStart`, the fixed steps
/// that are due, `OnUpdate`, waiting tasks, tweens, `OnLateUpdate`, tasks that wait for the end of the
/// frame, and `OnEndOfFrame`.
///
/// A frame draws nothing by itself: an item that changed calls `update()`, so a still screen is not redrawn.
class FrameLoop
{
public:
    static constexpr double FixedStepSeconds = 0.02;

    /// Runs frames from the event loop, in real time. Tests leave it stopped and call `Step`.
    static void Start();
    static void Stop();
    static void SetFrameRate(double framesPerSecond);
    static double FrameRate();

    /// Runs one frame that lasts `seconds`. Does nothing when called from inside a frame.
    static void Step(double seconds = 1.0 / 60);

    /// Seconds of all frames so far, this one included.
    static double Time();
    /// Seconds since the previous frame.
    static float DeltaTime();
    static std::int64_t FrameCount();
    /// Whether the work done since this frame began leaves no room for more without a visible stall.
    static bool IsFrameBudgetSpent();

    static inline Event<> OnFrameStart;
    static inline Event<> OnFixedUpdate;
    static inline Event<> OnUpdate;
    static inline Event<> OnLateUpdate;
    static inline Event<> OnEndOfFrame;
};

} // namespace Dravik::VelantoConnect
