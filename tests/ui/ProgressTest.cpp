/*
 * Runs jobs and steps under the progress overlay, the step bar and toasts, and checks when they
 * appear, what they hold back and what ends them. A job is a coroutine handed to DProgress::Run
 * after a Begin, and it advances as the tests step frames. The overlay's state is reached through
 * static calls, so a test has to end what it began, by Cancel, End, quitting or a failing job.
 */
#include "core/state/EventManager.h"
#include "support/ui/DialogWindow.h"
#include "ui/Araclar.h"
#include "ui/canvas/GeneralCanvas.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/progress/DProgress.h"
#include "ui/progress/ProgressBar.h"
#include "ui/registry/RuntimeAssets.h"
#include "ui/toasts/PopupManager.h"

#include <QTimer>

namespace Dravik::VelantoConnect::Testing {

namespace {

// Never finishes by itself. The count rises after an awaited frame, so a count that stands still
// shows that the job was stopped.
Task<> CountFrames(int* frames)
{
    for (;; ++*frames)
        co_await NextFrame();
}

Task<> Break()
{
    // Waiting first makes the exception arise in a resumed job and not while it is being started.
    co_await NextFrame();
    throw std::runtime_error("broken");
}

TEST(Progress, CancelStopsEveryJobAndRunsOnlyTheLastAction)
{
    DialogWindow window;
    int frames = 0;
    QString cancelled;
    for (const QString job : {"first", "second"}) {
        DProgress::Begin("", true, [&cancelled, job] { cancelled += job; });
        DProgress::Run(CountFrames(&frames));
    }
    DProgress::SetInfo("Scenes");
    DProgress::AddProcess(4);
    StepFrames(2);
    // Four steps are announced and none is removed, yet the fill is already 1/4.
    EXPECT_EQ(DProgress::Instance().Fill(), 0.25);
    window.Screenshot("progress");

    window.Click("Cancel");
    // Read after the click, since frames may pass while the click is played.
    const int framesAtCancel = frames;
    StepFrames(3);
    EXPECT_EQ(frames, framesAtCancel);
    EXPECT_EQ(cancelled, "second");
    EXPECT_FALSE(window.Find("Please Wait"));
}

Task<> WarnAndGoOn(int* frames)
{
    co_await NextFrame();
    Araclar::uyariPenceresi("One layer failed");
    co_await CountFrames(frames);
}

// The body never touches the pointer. The coroutine's frame owns a copy, so the use count is 2
// while the job exists and drops to 1 once its frame is destroyed.
Task<> HoldUntilStopped(std::shared_ptr<int> /*held*/)
{
    for (;;)
        co_await NextFrame();
}

TEST(Progress, QuittingEndsEvenTheJobsThatCannotBeStoppedByHand)
{
    DialogWindow window;
    auto held = std::make_shared<int>();
    DProgress::Begin("", false);
    DProgress::Run(HoldUntilStopped(held));
    StepFrames(2);
    EXPECT_EQ(held.use_count(), 2);
    // Posted to the event loop, because a quit before exec has started would have no effect.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_EQ(held.use_count(), 1) << "The job still runs after the program has quit.";
    EXPECT_FALSE(DProgress::InProgress());
}

TEST(Progress, WarningsOfAJobThatCanBeStoppedLeaveItsCancelButtonInReach)
{
    DialogWindow window;
    int frames = 0;
    bool cancelled = false;
    DProgress::BeginFullScreen("Updating", true, [&cancelled] { cancelled = true; });
    DProgress::Run(WarnAndGoOn(&frames));
    StepFrames(3);

    // The job has warned by now, but its warning is held back and does not cover the button. It
    // shows after the cancel, where OK can dismiss it.
    window.Click("Cancel");
    const int framesAtCancel = frames;
    StepFrames(3);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(frames, framesAtCancel);
    // Nothing that the job had to say is lost.
    window.Click("OK");
    EXPECT_FALSE(window.Find("One layer failed"));

    // A job that cannot be stopped shows its warnings at once, and so does a warning that leads on.
    bool closed = false;
    DProgress::Begin("Loading");
    Araclar::uyariPenceresi("Shown at once");
    window.Click("OK");
    DProgress::Begin("Updating", true);
    // A warning with a follow-up action is not held back, even under a job that can be cancelled,
    // since the action would wait with it.
    Araclar::uyariPenceresi("Leads on", [&closed] { closed = true; });
    window.Click("OK");
    EXPECT_TRUE(closed);
    DProgress::End();
    EXPECT_FALSE(window.Find("Shown at once"));
}

TEST(Progress, WarningsThatWaitedForAJobShowWhenItEndsInTheOrderTheyCame)
{
    DialogWindow window;
    DProgress::Begin("Updating", true);
    const UyariPenceresi* first = Araclar::uyariPenceresi("First layer failed");
    bool answered = false;
    Araclar::onayPenceresi("Go on?", [&answered] { answered = true; });
    const UyariPenceresi* second = Araclar::uyariPenceresi("Second layer failed");
    // The question is not held back.
    window.Click("Yes");
    EXPECT_TRUE(answered);

    DProgress::End();
    // Both are shown in the order they came, so the later one lies on top and is answered first.
    EXPECT_TRUE(GeneralCanvas::IsTopMost(second));
    window.Click("OK");
    EXPECT_TRUE(GeneralCanvas::IsTopMost(first));
    window.Click("OK");
    EXPECT_FALSE(window.Find("First layer failed") || window.Find("Second layer failed"));
}

TEST(Progress, AJobThatThrowsDoesNotLeaveTheScreenBlocked)
{
    DialogWindow window;
    DProgress::BeginFullScreen("Importing");
    DProgress::Run(Break());
    // The failure itself brings up a box with OK. End is never called here, so the throw alone has
    // to finish the progress.
    window.Click("OK");
    EXPECT_FALSE(DProgress::InProgress());
}

TEST(Progress, StepsShowAsAToastWhileTheOverlayIsHidden)
{
    DialogWindow window;
    // No Begin comes before this, so the overlay stays hidden. 3 of 10 steps done gives %30.
    DProgress::AddProcess(10);
    for (int step = 0; step < 3; ++step)
        DProgress::RemoveProcess();
    StepSeconds(2);
    EXPECT_TRUE(window.Find("Loading: %30"));
    DProgress::ClearProcess();
    StepSeconds(1.5);
    EXPECT_FALSE(window.Find("Loading: %30"));
}

TEST(Progress, TheStepBarFollowsTheConnectionAndGoesWithItsLastStep)
{
    DialogWindow window;
    Araclar::Progress_Start("Replaced", 1);
    // A second start replaces the first bar, and its two steps are the ones counted: one update
    // leaves the bar up, the second removes it.
    Araclar::Progress_Start("Copying", 2, false, {}, true);
    EventManager::OnDataServerConnectionChanged.Raise(false);
    EXPECT_TRUE(window.WaitFor("Waiting for Internet Connection"));
    EventManager::OnDataServerConnectionChanged.Raise(true);
    Araclar::Progress_Update();
    EXPECT_TRUE(window.Find("Copying"));
    Araclar::Progress_Update();
    StepFrames();
    EXPECT_FALSE(window.Find("Copying") || window.Find("Replaced") || ProgressBar::instance);
}

TEST(Toasts, OverlappingOnesEndAtTheLatestEndTime)
{
    DialogWindow window;
    // Each row holds both durations and the expected end, counted from the first toast. The second
    // starts at 0.5, so 2 and 1 end at max(2, 1.5) = 2, and 1 and 2 at max(1, 2.5) = 2.5. A
    // duration of -1 leaves the earlier end in force.
    for (const auto& [first, second, end] : {std::tuple{2.f, 1.f, 2.0}, {1.f, 2.f, 2.5}, {2.f, -1.f, 2.0}}) {
        Popup::Pop("first", first);
        StepSeconds(0.5);
        Popup::New()
            .Text("second")
            .Icon(RuntimeAssets::Success)
            .Background(Popup::SuccessColor)
            .Time(second)
            .Pop();
        // 0.5 has passed already, so this stops 0.1 before the end; the 0.2 below goes 0.1 beyond
        // it.
        StepSeconds(end - 0.6);
        EXPECT_EQ(PopupManager::ActiveText(), "second");
        StepSeconds(0.2);
        EXPECT_EQ(PopupManager::ActiveText(), "");
    }

    Popup::New().Text("Until killed").Icon(RuntimeAssets::LoadingIcon, true).Infinity().Pop();
    // Longer than any duration above, so only the Kill can be what removes the toast.
    StepSeconds(5);
    window.Screenshot("toast");
    EXPECT_TRUE(window.Find("Until killed"));
    Popup::Kill();
    StepFrames();
    EXPECT_FALSE(window.Find("Until killed"));
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
