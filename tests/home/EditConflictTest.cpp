/*
 * Plays through what happens when a presentation with unsaved edits is opened after a scene that
 * it links to has changed on the server. Each test sets up that conflict through the server and
 * the local cache, then answers or stops the question that appears. Afterwards it checks the
 * opened presentation, the cached copy and, in places, the number of downloads.
 */
#include "core/files/FileManager.h"
#include "core/state/Static.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "storage/presents/PresentFiles.h"
#include "storage/presents/PresentSync.h"
#include "support/home/HomeFixture.h"
#include "ui/dialogs/RayBlocker.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

// Wraps the scene in a new presentation with a single group, ready to be published.
PresentPtr Holding(const ScenePtr& scene)
{
    const auto present = std::make_shared<PresentData>();
    present->RootGroup->Groups = {ToGroupData(scene)};
    return present;
}

PresentPtr Opened()
{
    // Throwing instead of returning null lets callers use the result at once.
    if (!StepUntil([] { return Static::ActivePresent != nullptr; }))
        throw std::runtime_error("The editor was not opened.");
    return Static::ActivePresent;
}

/// "Tour" has unsaved edits, and a scene that it links to has since been saved from another presentation.
class EditConflict : public HomeFixture
{
protected:
    EditConflict()
    {
        const ScenePtr scene = ToSceneData(std::vector<MarkerPtr>(), "Old", ApplicationContainer::UserId());
        const PresentPtr source = Publish("Source", Holding(scene));
        // "Tour" gets a link and not the scene itself, which is why saving "Source" later makes
        // the server's "Tour" newer.
        m_tour = Publish("Tour", Holding(scene->GetLinked()));

        m_tour->Properties.PresenterName = "Edited";
        m_tour->IsChanged = true;
        // The flag is set before this call, so the cached copy counts as having unsaved edits.
        SaveToCache(*m_tour);

        // This comes after "Tour" has been cached, so the local copy is older than the server's
        // scene.
        scene->Name = "New";
        // An EXPECT, because GoogleTest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(RunTask(SaveToServerCoroutine(source)));
    }

    // Returns right after the click; the caller must wait for the question or answer it.
    void OpenTour() const
    {
        OpenHome();
        m_window.Click("presentation:Tour");
    }

    PresentPtr m_tour;
};

using TeamMatesEditConflict = HomeFixture;

} // namespace

TEST_F(EditConflict, EscapeKeepsTheEditsAndTheQuestionIsNotRepeated)
{
    OpenTour();
    m_window.WaitFor("Keep My Edits");
    m_window.Screenshot("edit-conflict-en");
    StepFrames(2); // A box takes no keys in the frame in which it opens.
    m_window.Press(Qt::Key_Escape);

    EXPECT_EQ(Opened()->Properties.PresenterName, "Edited");
    EXPECT_TRUE((*RunTask(GetPresentCoroutine(m_tour->Id)))->IsChanged);
    // Neither opening the presentation nor fetching it again downloaded anything, so the edits
    // came from the cache both times.
    EXPECT_EQ(m_server.RequestCount("/api/present/get"), 0);

    // Reverting still leads to what the server has.
    FileManager::DeleteFile(CachePath(*m_tour));
    // With the cached file gone there are no edits to ask about, and the server's scene arrives.
    EXPECT_EQ((*RunTask(GetPresentCoroutine(m_tour->Id)))->GetScenes()[0]->Name, "New");
}

TEST_F(EditConflict, TheServersVersionReplacesTheEditsOnlyOnceItHasArrived)
{
    // Only the first download fails, so the second try below can succeed.
    m_server.FailOnce("/api/present/get", Failure::Status500);
    OpenTour();
    m_window.Click("Use Server's Version");
    m_window.Click("OK");
    // The choice alone must not discard anything: after the failed download the edits are still on
    // the device.
    EXPECT_EQ(ReadLocalCopy(m_tour->Id)->Properties.PresenterName, "Edited");

    m_window.Click("presentation:Tour");
    m_window.Click("Use Server's Version");
    EXPECT_EQ(Opened()->GetScenes()[0]->Name, "New");
    EXPECT_FALSE(FileManager::IsFileExist(CachePath(*m_tour)));
}

TEST_F(EditConflict, AStoppedFetchTakesItsQuestionAway)
{
    InitConfig::SetIsTurkish(true);
    // Started without waiting for its end, since it stays open until the question is answered or
    // the task is stopped.
    TaskHandle fetch = DProgress::Run(GetPresentCoroutine(m_tour->Id));
    m_window.WaitFor("Değişikliklerimi Koru");
    m_window.Screenshot("edit-conflict-tr");

    fetch.Stop();
    StepFrames(5);

    EXPECT_FALSE(m_window.Find("Değişikliklerimi Koru"));
    // A blocker left behind would keep the window from taking clicks.
    EXPECT_EQ(RayBlocker::Count(), 0);
    EXPECT_EQ(ReadLocalCopy(m_tour->Id)->Date, m_tour->Date);
}

TEST_F(EditConflict, ATeamMatesDownloadOnTheSameDeviceLeavesTheEditsAndTheQuestionToTheirOwner)
{
    ASSERT_TRUE(RunTask(Process(DataServer_TogglePresentShare{m_tour->Id, true})));
    // Burak signs in on the same device, so he meets the cache that holds Ayşe's edits.
    m_server.SignIn(Burak);
    const PresentPtr his = *RunTask(GetPresentCoroutine(m_tour->Id));
    EXPECT_EQ(m_server.RequestCount("/api/present/get"), 1);
    EXPECT_EQ(his->GetScenes()[0]->Name, "New");
    EXPECT_NE(his->Properties.PresenterName, "Edited");
    // His copy must not be cached, because it would overwrite her unsaved edits.
    EXPECT_FALSE(SaveToCache(*his));
    // The answer depends on who is signed in: false for Burak, true again for Ayşe below.
    EXPECT_FALSE(HasUnsavedEdits(*m_tour));

    m_server.SignIn(Ayse);
    EXPECT_TRUE(HasUnsavedEdits(*m_tour));
    OpenTour();
    m_window.WaitFor("Keep My Edits");
    StepFrames(2);
    m_window.Press(Qt::Key_Escape);
    EXPECT_EQ(Opened()->Properties.PresenterName, "Edited");
}

TEST_F(TeamMatesEditConflict, KeptEditsAreSavedAndTheTeamMatesNewerSceneArrivesAfterwards)
{
    // Ayşe's "Tour" links a scene of Burak's and has unsaved edits; he has since changed that scene.
    const int burak = m_server.SignIn(Burak);
    const ScenePtr scene = ToSceneData(std::vector<MarkerPtr>(), "Old", burak);
    const PresentPtr source = Publish("Source", Holding(scene));
    ASSERT_TRUE(RunTask(Process(DataServer_TogglePresentShare{source->Id, true})));
    // Each has a device of their own here, so Burak's later save cannot touch Ayşe's cache.
    SwitchToDevice("ayse");
    const int ayse = m_server.SignIn(Ayse);
    const PresentPtr tour = Publish("Tour", (*RunTask(GetPresentCoroutine(source->Id)))->GetLinked(ayse));
    tour->Properties.PresenterName = "Edited";
    tour->IsChanged = true;
    SaveToCache(*tour);
    SwitchToDevice("first");
    m_server.SignIn(Burak);
    scene->Name = "New";
    ASSERT_TRUE(RunTask(SaveToServerCoroutine(source)));

    SwitchToDevice("ayse");
    m_server.SignIn(Ayse);
    OpenHome();
    m_window.Click("presentation:Tour");
    m_window.WaitFor("Keep My Edits");
    StepFrames(2);
    m_window.Press(Qt::Key_Escape);
    const PresentPtr opened = Opened();
    // Keeping the edits keeps the whole local copy, the old scene included.
    EXPECT_EQ(opened->GetScenes()[0]->Name, "Old");
    ASSERT_TRUE(RunTask(SaveToServerCoroutine(opened)));

    // Once the edits are saved there is no conflict left, so this fetch brings both her presenter
    // name and his new scene.
    const PresentPtr fetched = *RunTask(GetPresentCoroutine(tour->Id));
    EXPECT_EQ(fetched->GetScenes()[0]->Name, "New");
    EXPECT_EQ(fetched->Properties.PresenterName, "Edited");
}

} // namespace Dravik::VelantoConnect::Testing
