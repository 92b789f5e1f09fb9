/*
 * Checks a job queue that works in batches, an event channel whose listeners may leave during a
 * call, and the hiding of a resting cursor. Time advances through the stepping helpers, and the
 * first two tests record call order in a string.
 */
#include "core/behaviours/CursorHideBehaviour.h"
#include "core/behaviours/DFlow.h"
#include "core/behaviours/ScriptableEventDataBase.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"

#include <QGuiApplication>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

Task<> Job(QString* started, char name, double seconds)
{
    *started += name;
    co_await WaitSeconds(seconds);
}

} // namespace

TEST(DFlow, RunsWholeBatchesWithPrioritisedJobsFirst)
{
    DFlow flow;
    QString started;
    std::vector<Task<>> jobs;
    // All seven jobs are created here, yet a name is noted only when the flow starts that job. Job
    // a ends after 0.1 seconds, but d must wait until b and c are done too.
    for (const char name : std::string("abcdefg"))
        jobs.push_back(Job(&started, name, name == 'a' ? 0.1 : 1));
    flow.Add(std::move(jobs));
    // Goes ahead of the waiting d without breaking into the running batch, so the second batch is
    // !, d, e.
    flow.Add(Job(&started, '!', 1), true);

    StepSeconds(0.5);
    EXPECT_EQ(started, "abc");
    StepSeconds(1);
    EXPECT_EQ(started, "abc!de");

    // Drops f and g, which never start, and leaves the flow usable for z.
    DFlow::CancelAll();
    flow.Add(Job(&started, 'z', 1));
    StepSeconds(3);
    EXPECT_EQ(started, "abc!dez");
}

TEST(ScriptableEventDataBase, CallsBackwardsSoThatAListenerCanLeave)
{
    struct Channel : ScriptableEventDataBase<QString*>
    {
        void OnScriptableDataChanged(QString* const& calls) override { *calls += '.'; }
    };
    struct Listener final : IOnDataChanged<QString*>
    {
        Listener(Channel& channel, char name)
            : Source(channel)
            , Name(name)
        {
            Source.Register(this);
        }
        void OnScriptableDataChanged(QString* const& calls) override
        {
            *calls += Name;
            // Leaving mid-call shifts only C, which has already been called, so A is still
            // reached. The channel's own handler adds its dot last.
            if (Name == 'B')
                Source.Unregister(this);
        }
        Channel& Source;
        char Name;
    };

    Channel channel;
    Listener a(channel, 'A'), b(channel, 'B'), c(channel, 'C');
    QString calls;
    channel.RaiseChanged(&calls);
    channel.RaiseChanged(&calls);
    EXPECT_EQ(calls, "CBA.CA.");
}

TEST(CursorHideBehaviour, HidesTheCursorWhileTheMouseRests)
{
    TestWindow window("import QtQuick; Item {}");
    auto hider = std::make_unique<CursorHideBehaviour>();
    window.MoveTo({10, 10});
    StepSeconds(2.1);
    EXPECT_TRUE(QGuiApplication::overrideCursor());
    window.MoveTo({50, 50});
    EXPECT_FALSE(QGuiApplication::overrideCursor());

    StepSeconds(2.1);
    // Destroying the hider while the cursor is hidden must bring the cursor back.
    hider.reset();
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

} // namespace Dravik::VelantoConnect
