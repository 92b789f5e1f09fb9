/*
 * Checks sharing from both ends: the owner picks team mates in the share window, and a team mate
 * then lists, plays and copies what was shared. The window is driven as a user would drive it,
 * while the outcome is read from the server through StoredInfo, so a choice shown on screen but
 * not stored does not pass. The remaining tests cover a refused request, a member who cannot be
 * shown, a user without a team and the older server's single flag.
 */
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "platform/system/ScreenManager.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "storage/files/MediaPaths.h"
#include "storage/presents/PresentSync.h"
#include "support/home/HomeFixture.h"
#include "support/storage/SampleMedia.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

constexpr int BurakId = 2;

class Sharing : public HomeFixture
{
protected:
    void OpenShareWindow() const
    {
        ClickInRow(m_window, "Tour", "Share");
        WaitForOverlayToEnd();
    }

    void Apply() const
    {
        m_window.Click("Apply");
        WaitForOverlayToEnd();
    }

    // Asks the server directly, past the window and its cached list.
    static PresentInfoWeb StoredInfo(int id)
    {
        return RunTask(Process(DataServer_GetPresentInfo{id}))->PresentInfo.value();
    }
};

} // namespace

TEST_F(Sharing, ATeamMateSeesPlaysAndCopiesButCannotChangeTheOriginal)
{
    const PresentPtr original = Publish("Tour", MakeSamplePresent());
    Publish("Private");
    OpenHome();
    OpenShareWindow();
    m_window.Click("Burak Demir");
    m_window.Screenshot("share");
    Apply();

    SwitchToDevice("burak");
    m_server.SignIn(Burak);
    OpenHome();
    EXPECT_EQ(ListedNames(), (QStringList{"Data Sources", "Tour"}));
    ClickInRow(m_window, "Tour", "More actions");
    m_window.WaitFor("Duplicate");
    m_window.Screenshot("team-menu");
    // The menu is known to be open because Duplicate was found, so a missing entry here really is
    // withheld.
    for (const char* forbidden : {"Rename", "Delete", "Share"})
        EXPECT_FALSE(m_window.Find(forbidden)) << forbidden;
    m_window.Press(Qt::Key_Escape);

    ClickInRow(m_window, "Tour", "Play");
    ASSERT_TRUE(StepUntil([] { return ScreenManager::ActiveScreen() == STR::ScenePresenter(); }));
    EXPECT_TRUE(Static::ActivePresent->IsPlayable);
    // Files that are not valid have no data to fetch and are let through.
    for (const DFilePtr& file : Static::ActivePresent->GetDFiles())
        EXPECT_TRUE(!file->IsValid() || IsLocalDataReady(*file));

    OpenHome();
    const QPoint row = m_window.CenterOf("presentation:Tour");
    const QPoint zone(640, 150);
    m_window.ClickAt(zone - QPoint(0, 40));
    // A drop 80 pixels below the row misses the zone and must neither copy nor open anything. The
    // row's position is reused for the second drag, so the list must not have moved either.
    m_window.Drag(row, row + QPoint(0, 80));
    WaitForOverlayToEnd();
    EXPECT_EQ(ListedNames().size(), 2);
    EXPECT_EQ(ScreenManager::ActiveScreen(), STR::SceneHome());

    m_window.Drag(row, zone);
    WaitForOverlayToEnd();
    ASSERT_EQ(ListedNames(), (QStringList{"Data Sources", "Tour", "Tour"}));
    const PresentPtr copy = PresentListController::LoadedPresentations.back();
    EXPECT_EQ(StoredInfo(copy->Id).UserId, BurakId);

    // The copy may be saved, but the scene stored under its scene id must keep the original's
    // name, and the original's date must not move.
    copy->GetScenes()[0]->Name = "Changed by Burak";
    EXPECT_TRUE(RunTask(SaveToServerCoroutine(copy)));
    EXPECT_EQ(StoredInfo(original->Id).Date, original->Date);
    EXPECT_EQ(RunTask(Process(DataServer_GetScene{copy->GetScenes()[0]->Id}))->Scene->Name,
              original->GetScenes()[0]->Name);
}

TEST_F(Sharing, AChoiceCountsOnlyOnceItIsStored)
{
    const int id = Publish("Tour")->Id;
    OpenHome();
    OpenShareWindow();
    Apply();
    // Applying an unchanged choice sends no request.
    EXPECT_EQ(m_server.RequestCount("/api/present/shareV2"), 0);

    OpenShareWindow();
    m_window.Press(Qt::Key_Escape);
    EXPECT_TRUE(StepUntil([this] { return !m_window.Find("Apply"); }));

    OpenShareWindow();
    m_window.Click("Select All");
    m_window.WaitFor("Clear All");
    m_server.FailOnce("/api/present/shareV2", Failure::ErrorNumber);
    Apply();
    ExpectWarning("Error: refused [Code: 4242]");
    m_window.Click("Cancel");

    OpenShareWindow();
    // Finding "Select All" again shows that the refused choice was not kept; after a choice of
    // everyone the button reads "Clear All".
    m_window.Click("Select All");
    Apply();
    EXPECT_EQ(StoredInfo(id).SharedUsers, std::vector{BurakId});
}

TEST_F(Sharing, AMemberWithoutARowKeepsTheShare)
{
    const int id = Publish("Tour")->Id;
    RunTask(Process(DataServer_SetPresentShare{id, {BurakId}}));
    OpenHome();
    // Without the user's details there is no row for Burak. Apply must still keep his id and not
    // store just what the rows show.
    m_server.FailAlways("/rest_user_info.php", Failure::Status500);
    OpenShareWindow();
    EXPECT_FALSE(m_window.Find("Burak Demir"));
    Apply();
    EXPECT_EQ(StoredInfo(id).SharedUsers, std::vector{BurakId});
}

TEST_F(Sharing, WithoutATeamThereIsNothingToApply)
{
    Publish("Tour");
    // A TeamID of -1 means that the user has no team.
    ApplicationContainer::LicenseLoginData.TeamID = -1;
    OpenHome();
    EXPECT_FALSE(m_window.Find("Shared by the Team"));
    OpenShareWindow();
    m_window.WaitFor("You are not in a team");
    EXPECT_FALSE(m_window.WaitFor("Apply")->isEnabled());
}

// The older way has no list of members: each click on Share flips IsShared, and the team requests
// are not sent at all.
TEST_F(Sharing, AnOlderServerTogglesOneFlag)
{
    InitConfig::Get().UseOldVersion = InitConfig::Get().UseTestServer = true;
    const int id = Publish("Tour")->Id;
    OpenHome();
    EXPECT_EQ(m_server.RequestCount("/api/user/teamUsers") + m_server.RequestCount("/api/present/infolistV2"),
              0);

    ClickInRow(m_window, "Tour", "Share");
    m_window.WaitFor("Shared");
    EXPECT_TRUE(StoredInfo(id).IsShared);
    ClickInRow(m_window, "Tour", "Share");
    m_window.WaitFor("Stopped Sharing");
}

} // namespace Dravik::VelantoConnect::Testing
