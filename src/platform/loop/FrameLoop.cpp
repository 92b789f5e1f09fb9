#include "platform/loop/FrameLoop.h"

#include "platform/input/Input.h"
#include "platform/loop/TaskChain.h"
#include "platform/motion/Tween.h"
#include "platform/system/QmlSetup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cmath>

namespace Dravik::VelantoConnect {

namespace {

/// After a longer stall, motion resumes where it was instead of jumping ahead.
constexpr double LongestFrameSeconds = 1.0 / 3;
constexpr qint64 TaskBudgetMilliseconds = 20;

double s_frameRate = 60;
double s_time = 0;
double s_deltaTime = 0;
double s_fixedBacklog = 0;
std::int64_t s_frameCount = 0;
bool s_inFrame = false;
QElapsedTimer s_taskClock;
QPointer<QTimer> s_pacer;

void RunFixedSteps(double seconds)
{
    constexpr double Tolerance = 1e-9;
    for (s_fixedBacklog += seconds; s_fixedBacklog >= FrameLoop::FixedStepSeconds - Tolerance;) {
        s_fixedBacklog -= FrameLoop::FixedStepSeconds;
        FrameLoop::OnFixedUpdate.Raise();
    }
}

int FrameMilliseconds()
{
    return static_cast<int>(std::floor(1000 / s_frameRate));
}

} // namespace

void FrameLoop::Start()
{
    if (s_pacer)
        return;
    s_pacer = new QTimer(QCoreApplication::instance());
    s_pacer->setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    QObject::connect(s_pacer, &QTimer::timeout, [sinceLastFrame]() mutable {
        const double seconds = sinceLastFrame.nsecsElapsed() / 1e9;
        sinceLastFrame.start();
        Step(std::min(seconds, LongestFrameSeconds));
    });
    s_pacer->start(FrameMilliseconds());
}

void FrameLoop::Stop()
{
    if (QTimer* pacer = std::exchange(s_pacer, nullptr)) {
        pacer->stop();
        pacer->deleteLater();
    }
}

void FrameLoop::SetFrameRate(double framesPerSecond)
{
    s_frameRate = std::clamp(framesPerSecond, 1.0, 1000.0);
    if (s_pacer)
        s_pacer->setInterval(FrameMilliseconds());
}

double FrameLoop::FrameRate()
{
    return s_frameRate;
}

void FrameLoop::Step(double seconds)
{
    if (std::exchange(s_inFrame, true))
        return;
    s_time += seconds;
    s_deltaTime = seconds;
    ++s_frameCount;
    s_taskClock.start();

    Input::BeginFrame();
    OnFrameStart.Raise();
    RunFixedSteps(seconds);
    OnUpdate.Raise();
    s_taskClock.start();
    Detail::TaskChain::ResumeDue(Detail::FramePhase::Update);
    Tween::StepAll(seconds);
    OnLateUpdate.Raise();
    Detail::TaskChain::ResumeDue(Detail::FramePhase::EndOfFrame);
    OnEndOfFrame.Raise();
    s_inFrame = false;
    ReturnFreeMemory();
}

double FrameLoop::Time()
{
    return s_time;
}

float FrameLoop::DeltaTime()
{
    return static_cast<float>(s_deltaTime);
}

std::int64_t FrameLoop::FrameCount()
{
    return s_frameCount;
}

bool FrameLoop::IsFrameBudgetSpent()
{
    return !s_taskClock.isValid() || s_taskClock.hasExpired(TaskBudgetMilliseconds);
}

} // namespace Dravik::VelantoConnect
