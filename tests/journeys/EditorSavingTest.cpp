/*
 * Follows edits from the editor to the copy on the device and on to the server. The fixture opens
 * one scene, and the tests compare three things: the name in the local copy, the star in the
 * title, and the flag IsChanged. The star tells of edits not yet saved by hand or sent, while the
 * flag stays set until the server has them. Leaving, quitting, a failing server, a full disk and a
 * cancelled request are each played through. A derived fixture counts window frames to check when
 * the effects for unsaved edits ask for drawing.
 */
#include "core/files/PathOf.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "platform/loop/FrameLoop.h"
#include "platform/system/Preferences.h"
#include "storage/editing/TreeEditing.h"
#include "storage/presents/PresentFiles.h"
#include "support/FullDisk.h"
#include "support/TestEnvironment.h"
#include "support/app/EditingApp.h"
#include "support/home/HomeSteps.h"
#include "ui/effects/EffectBursts.h"
#include "ui/progress/DProgress.h"

#include <QQuickWindow>
#include <QTest>

#include <cmath>

namespace Dravik::VelantoConnect::Testing {

namespace {

// The members depend on their order: the application needs the server, and the id is read from the
// presentation that the application has made active. Destruction runs the other way, so the
// application ends before its server.
class EditorSaving : public testing::Test
{
protected:
    EditorSaving() { app->OpenScene("Housing", "Blocks"); }

    void Rename(const QString& name) const
    {
        app->Fill(STR::SceneName(), name);
        app->Press(Qt::Key_Return);
    }

    // Reads the copy anew at each call and looks at the last scene, which is the one the fixture
    // opens.
    QString NameOnDevice() const { return ReadLocalCopy(presentId)->GetScenes().back()->Name; }
    QString Title() const { return app->WaitFor("presentationTitle")->property("text").toString(); }
    /// What a kill of the program leaves of the preferences: only what reached the disk.
    static void ForgetUnwrittenPreferences() { Preferences::Open(PathOf::PreferencesFile); }

    LocalServerFixture server;
    // Optional, so that a test can quit the program with reset() and then inspect what it left.
    std::optional<EditingApp> app{server};
    // Kept as a number because the tests still need it after the application is gone.
    const int presentId = Static::ActivePresent->Id;
};

TEST_F(EditorSaving, EditsAreWrittenAtOnceThenEveryHalfMinuteOrOnRequest)
{
    EXPECT_EQ(Title(), "Tour");
    Rename("First");
    Rename("Second");
    // The second rename falls within the half minute after the first write, so the device still
    // has the first.
    EXPECT_EQ(NameOnDevice(), "First");
    EXPECT_EQ(Title(), "Tour*");

    // One second past the half minute, so the next rename is on the device straight away.
    FrameLoop::Step(31);
    Rename("Third");
    EXPECT_EQ(NameOnDevice(), "Third");

    // No Return follows, so the shortcut itself has to take over the text still in the field.
    app->Fill(STR::SceneName(), "Still typing");
    app->Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(NameOnDevice(), "Still typing");
    EXPECT_EQ(Title(), "Tour");
    // Saving by hand clears the star, but the server still lacks the edits.
    EXPECT_TRUE(Static::ActivePresent->IsChanged);
}

TEST_F(EditorSaving, LeavingKeepsEditsThatWereNotWrittenYet)
{
    Rename("First");
    // Leaving has two things to rescue here: a rename already made and a text not yet confirmed.
    app->Fill(STR::SceneName(), "Still typing");
    app->Click("Home");
    app->WaitForHome();
    OpenInEditor(*app, "Tour");
    EXPECT_TRUE(SceneNamed("Still typing"));
    EXPECT_EQ(Title(), "Tour*");
}

TEST_F(EditorSaving, EditsSavedByHandStillLookSavedWhenThePresentationOpensAgain)
{
    Rename("First");
    app->Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Title(), "Tour");
    // Reading the file again drops values held in memory alone, so the title can stay without a
    // star only if the mark of the manual save was on the disk already.
    ForgetUnwrittenPreferences();
    app->Click("Home");
    app->WaitForHome();
    OpenInEditor(*app, "Tour");
    EXPECT_TRUE(SceneNamed("First"));
    EXPECT_EQ(Title(), "Tour");
    EXPECT_TRUE(Static::ActivePresent->IsChanged) << "The server still lacks the edits.";

    // The reverse case: an edit after the manual save must bring the star back, and that too must
    // survive reopening.
    app->OpenScene("Housing", "First");
    Rename("Second");
    EXPECT_EQ(Title(), "Tour*");
    ForgetUnwrittenPreferences();
    app->Click("Home");
    app->WaitForHome();
    OpenInEditor(*app, "Tour");
    EXPECT_EQ(Title(), "Tour*");
}

TEST_F(EditorSaving, QuittingCountsAsClosingTheSettingsWindow)
{
    app->Click(STR::PresentationSettings());
    app->Fill(STR::Presenter(), "Ayşe");
    app->Screenshot("editor-settings");
    app->Click(STR::Presentation());
    app->Fill(STR::CameraSpeed(), "80");
    // While the settings are open, what was typed does not count as a change yet; closing them is
    // what applies it.
    EXPECT_FALSE(Static::ActivePresent->IsChanged);
    app.reset();

    const PresentPtr kept = ReadLocalCopy(presentId);
    EXPECT_TRUE(kept->IsChanged);
    EXPECT_EQ(kept->Properties.PresenterName, "Ayşe");
    // The typed 80 is expected as 50 in the copy.
    EXPECT_EQ(kept->Properties.CameraSpeed, 50);
}

TEST_F(EditorSaving, LeavingCountsAsClosingTheSettingsAndAnimationWindows)
{
    app->Click(STR::PresentationSettings());
    app->Fill(STR::Presenter(), "Ayşe");
    app->Click("Home");
    app->WaitForHome();
    EXPECT_TRUE(ReadLocalCopy(presentId)->IsChanged);
    EXPECT_EQ(ReadLocalCopy(presentId)->Properties.PresenterName, "Ayşe");

    OpenInEditor(*app, "Tour");
    app->OpenScene("Housing", "Blocks");
    // Cleared by hand, so that a set flag further down can come from nothing but the animation
    // choice.
    Static::ActivePresent->IsChanged = false;
    app->ChooseFromMenu("scene:Blocks", STR::SceneAnimations());
    app->Click(STR::Cloud());
    app->Click("Home");
    app->WaitForHome();
    EXPECT_TRUE(ReadLocalCopy(presentId)->IsChanged);
    EXPECT_EQ(ReadLocalCopy(presentId)->GetScenes().back()->ExtraData.AnimationType,
              SceneAnimationType::Cloud);
}

TEST_F(EditorSaving, QuittingCountsAsClosingTheAnimationWindow)
{
    app->ChooseFromMenu("scene:Blocks", STR::SceneAnimations());
    app->Click(STR::Cloud());
    app->Screenshot("editor-animations");
    app.reset();
    EXPECT_EQ(ReadLocalCopy(presentId)->GetScenes().back()->ExtraData.AnimationType,
              SceneAnimationType::Cloud);
}

/// Counts the editor window's frames while the frame loop's clock runs through the effects' bursts.
class EditorBursts : public EditorSaving
{
protected:
    // The counter is handed over in the body, when the member below already has its initial zero.
    EditorBursts() { CountOwnFrames(app->Window(), app->Window(), frames); }

    /// Runs the clock in steps with real pauses between them, so that whatever asks for a frame gets it.
    static void StepUntil(double intoPeriod, int framesAStep)
    {
        const auto position = [] { return std::fmod(FrameLoop::Time(), EffectBursts::PeriodSeconds); };
        const double start = position();
        while (start < intoPeriod ? position() < intoPeriod
                                  : position() >= start || position() < intoPeriod) {
            StepFrames(framesAStep);
            QTest::qWait(8);
        }
    }

    /// Steps to just before a burst, once the window rests between bursts: a busy machine may deliver
    /// what the screen loads late.
    void SettleBeforeABurst()
    {
        // No caret blinks.
        app->Window()->contentItem()->forceActiveFocus();
        // Each round counts from one second into a period until half a second before its end. A
        // round without frames ends the loop; if the fourth still has some, the expectation below
        // fails.
        for (int period = 0; period < 4; ++period) {
            StepUntil(1, 30);
            // Frames drawn during the burst at the start of the period must not count.
            frames = 0;
            StepUntil(EffectBursts::PeriodSeconds - 0.5, 6);
            if (frames == 0)
                break;
        }
        EXPECT_EQ(frames, 0);
    }

    int frames = 0;
};

TEST_F(EditorBursts, UnsavedEditsShineInShortBurstsAndTheWindowRestsBetween)
{
    Rename("First");
    app->Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(Static::ActivePresent->IsChanged);
    SettleBeforeABurst();
    app->Screenshot("save-buttons-between-bursts");

    frames = 0;
    // The clock stands half a second before the burst, so this crosses into the next period and
    // stops in the middle of the burst.
    StepUntil(EffectBursts::BurstSeconds / 2, 1);
    app->Screenshot("save-buttons-in-a-burst");
    StepUntil(EffectBursts::BurstSeconds + 0.1, 1);
    EXPECT_GE(frames, 5);
}

TEST_F(EditorBursts, WithNothingUnsavedTheBurstsAskForNoFrames)
{
    // The precondition of the test: with unsaved edits the bursts would draw.
    ASSERT_FALSE(Static::ActivePresent->IsChanged);
    SettleBeforeABurst();
    frames = 0;
    StepUntil(EffectBursts::BurstSeconds + 0.1, 1);
    EXPECT_EQ(frames, 0);
}

TEST_F(EditorSaving, AFailedSaveKeepsTheEditsAndRevertDropsThem)
{
    Rename("Towers");
    // One failure is enough, as the save is tried once here.
    server.FailOnce("/api/present/update", Failure::Status500);
    app->Click("Save to Server");
    app->WaitFor(STR::Error_SaveToServerFailed());
    // Two boxes are confirmed, one after the other.
    app->Click("OK");
    app->Click("OK");
    EXPECT_FALSE(DProgress::InProgress());
    EXPECT_EQ(NameOnDevice(), "Towers");

    app->Click("Revert to the saved version");
    app->Click("Yes");
    WaitForOverlayToEnd();
    // Reverting loads the presentation anew, so the editor has to be ready before the scenes are
    // looked up.
    app->WaitForScreen(STR::SceneEditor());
    EXPECT_TRUE(SceneNamed("Blocks"));
    EXPECT_EQ(NameOnDevice(), "Blocks");
    EXPECT_EQ(Title(), "Tour");
}

TEST_F(EditorSaving, ASaveThatThisDeviceCannotKeepSaysSoAndClaimsNoSuccess)
{
    Rename("Towers");
    // Optional, so that the disk can have room again in the middle of the test.
    std::optional<FullDisk> full(std::in_place);
    app->Click("Save to Server");
    app->WaitFor(
        "The server has the changes, but this device could not keep them; its disk may be full. Nothing "
        "is lost: the next time the presentation is opened, the server's version is offered.");
    full.reset();
    EXPECT_FALSE(app->Find(STR::Message_SaveToServerSucceed()));
    app->Click("OK");
    EXPECT_FALSE(app->Find("OK")) << "A second box says the save failed.";
    EXPECT_FALSE(DProgress::InProgress());
    EXPECT_EQ(Title(), "Tour");
}

TEST_F(EditorSaving, AnAnswerAfterCancellingLeavesLaterEditsUnsaved)
{
    Rename("Sent");
    const auto dateBefore = Static::ActivePresent->Date;
    const QObject listener;
    // The relay has the request, and the editor cannot have its answer before the next frame.
    FrameLoop::OnFrameStart.Attach(&listener, [&] {
        // Runs at each frame until the server has counted the request while the progress is still
        // shown.
        if (server.RequestCount("/api/present/update") == 0 || !DProgress::InProgress())
            return;
        // Detached first, so that the cancelling and the edit happen once.
        FrameLoop::OnFrameStart.Detach(&listener);
        DProgress::Instance().cancel();
        // This edit is made after the request was sent, so the answer does not cover it.
        SceneNamed("Sent")->Name = "Later";
        Save(SceneNamed("Later"));
    });
    app->Click("Save to Server");

    // A changed date shows that the late answer has been taken in; checking the star earlier would
    // prove nothing.
    ASSERT_TRUE(StepUntil([&] { return Static::ActivePresent->Date != dateBefore; }));
    EXPECT_EQ(Title(), "Tour*");
    app->Click("Home");
    app->WaitForHome();
    OpenInEditor(*app, "Tour");
    EXPECT_TRUE(SceneNamed("Later"));
}

TEST_F(EditorSaving, AnotherUsersPresentationIsRefusedBeforeTheOverlay)
{
    Rename("Towers");
    // An owner other than the signed-in user.
    Static::ActivePresent->UserId = 99;
    app->Click("Save to Server");
    app->WaitFor(STR::PermissionDenied_EditPresent());
    EXPECT_FALSE(DProgress::InProgress());
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
