/*
 * Checks tasks, events and frame phases by stepping the frame clock by hand and reading a trace
 * string. Inner and Outer form a nested pair that most task tests run: each passage adds a letter,
 * so the trace shows how far a task came, in what order, and when its locals were destroyed. A
 * trace is declared before the owner of its task, because a task that is destroyed still writes to
 * it.
 */
#include "platform/loop/Behaviour.h"
#include "support/TestEnvironment.h"

#include <QScopeGuard>

namespace Dravik::VelantoConnect::Testing {
namespace {

// A full run adds "ab~". The action runs between the two waits, where a test can destroy the owner
// or throw.
Task<int> Inner(QString* trace, Action atMiddle)
{
    // Adds its mark however the coroutine ends: by return, exception or being stopped.
    const auto cleanUp = qScopeGuard([trace] { *trace += "~"; });
    co_await WaitSeconds(1);
    *trace += "a";
    Invoke(atMiddle);
    co_await NextFrame();
    *trace += "b";
    co_return 7;
}

Task<> Outer(QString* trace, Action atMiddle = {})
{
    // The result comes after Inner's locals are gone, hence "ab~7" and not "ab7~".
    const int result = co_await Inner(trace, atMiddle);
    *trace += QString::number(result);
}

TEST(Task, WaitsOnTheFrameClockAndReturnsItsResult)
{
    QString trace;
    TaskOwner owner;
    owner.Run(Outer(&trace));
    // A second is 60 of these frames: after 59 nothing has happened, and the next one ends the
    // wait.
    StepFrames(59);
    EXPECT_EQ(trace, "");
    StepFrames();
    EXPECT_EQ(trace, "a");
    StepFrames();
    EXPECT_EQ(trace, "ab~7");
    EXPECT_TRUE(owner.IsIdle());
}

TEST(Task, StoppingInANestedWaitDestroysTheWholeChainAndNoOther)
{
    QString stopped;
    QString other;
    TaskOwner owner;
    const TaskHandle handle = owner.Run(Outer(&stopped));
    owner.Run(Outer(&other));
    handle.Stop();
    // Checked before another frame runs, so Stop has to destroy the nested coroutine at once.
    EXPECT_EQ(stopped, "~");
    StepSeconds(2);
    EXPECT_EQ(stopped, "~");
    EXPECT_EQ(other, "ab~7");

    // Its owner going away in the middle of the nested wait ends it the same way, and nothing runs later.
    QString orphaned;
    auto parent = std::make_unique<TaskOwner>();
    const TaskHandle orphan = parent->Run(Outer(&orphaned));
    StepFrames();
    parent.reset();
    EXPECT_EQ(orphaned, "~");
    EXPECT_FALSE(orphan.IsRunning());
    StepSeconds(2);
    EXPECT_EQ(orphaned, "~");
}

TEST(Task, MayDestroyItsOwnOwner)
{
    QString trace;
    auto owner = std::make_unique<TaskOwner>();
    // The owner goes while its own task is running. That run must not touch freed memory, and "b"
    // is never reached.
    owner->Run(Outer(&trace, [&] { owner.reset(); }));
    StepSeconds(2);
    EXPECT_EQ(trace, "a~");
}

TEST(Task, AnExceptionEndsOnlyThatTaskAndIsReported)
{
    QString trace;
    const QObject listener;
    TaskOwner owner;
    owner.OnFailed.Attach(&listener, [&] { trace += "!"; });
    owner.Run(Outer(&trace, [] { throw std::runtime_error("out of tea"); }));
    StepSeconds(2);
    // The exception unwinds Inner first, so its mark stands before the report.
    EXPECT_EQ(trace, "a~!");
    EXPECT_TRUE(LogContains("out of tea"));
}

Task<int> One()
{
    co_return 1;
}

Task<int> CountTo(int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += co_await One();
    co_return sum;
}

TEST(Task, ChildrenThatNeverWaitDoNotGrowTheStack)
{
    // None of the children suspends. If each one's return to its parent nested a call, half a
    // million would exhaust the stack.
    EXPECT_EQ(RunTask(CountTo(500'000)), 500'000);
}

TEST(Event, RunsInOrderAndSurvivesChangesDuringACall)
{
    QString trace;
    const QObject first;
    const QObject detached;
    auto destroyed = std::make_unique<QObject>();
    Event<int> event;
    // The first call changes the list while it is being walked. The detached and the destroyed
    // listener must not run any more, the new one waits for the next Raise, and the exception does
    // not keep "1" from following.
    event.Attach(&first, [&](int) {
        trace += "a";
        event.Detach(&detached);
        destroyed.reset();
        event.Attach(&first, [&](int) { trace += "n"; });
        throw std::runtime_error("ignored");
    });
    event.Attach(&detached, [&](int) { trace += "x"; });
    event.Attach(destroyed.get(), [&](int) { trace += "y"; });
    event.Attach(&first, [&](int value) { trace += QString::number(value); });
    // The lower order puts it first although it was attached last.
    event.Attach(&first, [&](int) { trace += "<"; }, -1);

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(trace, "<a1<a2n");
}

TEST(Behaviour, GetsThePhasesOfAFrameInOrderWhileEnabled)
{
    struct Probe : Behaviour
    {
        QString Trace;
        void Start() override { Trace += "S"; }
        void FixedUpdate() override { Trace += "F"; }
        void Update() override { Trace += "U"; }
        void LateUpdate() override { Trace += "L"; }
    } probe;
    // Runs between Update and LateUpdate, as the "t" in the trace shows.
    probe.Tasks().RunAfter(0, [&] { probe.Trace += "t"; });

    // Four hundredths of a second hold two fixed steps, and the last frame's single hundredth
    // holds none. The disabled frame leaves no mark, and Start does not come again.
    FrameLoop::Step(0.04);
    probe.SetEnabled(false);
    FrameLoop::Step(0.02);
    probe.SetEnabled(true);
    FrameLoop::Step(0.01);
    EXPECT_EQ(probe.Trace, "SFFUtLUL");
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
