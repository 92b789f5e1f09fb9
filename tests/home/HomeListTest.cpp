/*
 * Drives the home screen in a test window against a test server and checks its presentation list:
 * order, recent strip, row menus, creation, duplication, opening and offline use. A test publishes
 * presentations, or makes chosen server paths fail, and then calls OpenHome so that the screen
 * loads from that state. Results are read back from the window, the server's request counts, the
 * local copies and shared state such as Static::ActivePresent and DCache. Actions run over many
 * frames, so a step waits for the overlay to end or for an element to appear before the next
 * expectation reads anything.
 */
#include "core/files/FileManager.h"
#include "core/files/MapCacheData.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "model/DCache.h"
#include "platform/system/ScreenManager.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "storage/files/MediaPaths.h"
#include "storage/forms/LocalForms.h"
#include "storage/presents/PresentFiles.h"
#include "storage/presents/PresentSync.h"
#include "support/home/HomeFixture.h"
#include "support/storage/SampleMedia.h"
#include "ui/menus/ContextMenu.h"
#include "ui/menus/ContextViewContainer.h"
#include "ui/progress/DProgress.h"

#include <QTest>

namespace Dravik::VelantoConnect::Testing {

namespace {

using HomeList = HomeFixture;

// The warning expected when a rename or a delete is answered with Failure::ErrorNumber; a refused
// creation has a text of its own.
const QString Refused = "Error: refused [Code: 4242]";

// Steps frames until the screen is the active one. It returns the outcome instead of asserting, so
// a caller can stop with ASSERT_TRUE where later lines read Static::ActivePresent.
bool Opens(const QString& screen)
{
    return StepUntil([&] { return ScreenManager::ActiveScreen() == screen; });
}

} // namespace

TEST_F(HomeList, TheThreeLastOpenedMoveToTheRecentStrip)
{
    // The open times rise by a minute per name, from Coastal Parks at +1 to Marmara Corridor at
    // +4. The three latest are therefore Marmara, Flood and Urban, and Coastal Parks stays in the
    // main list.
    int minute = 0;
    for (const char* name : {"Coastal Parks", "Urban Renewal 2027", "Flood Risk Review", "Marmara Corridor"})
        SetLastOpenTime(*Publish(name), QDateTime::currentDateTime().addSecs(60 * ++minute));
    // This one gets no open time, and its name holds markup that the list has to show as typed
    // characters.
    SaveToCache(*Publish("<b>School</b> Catchments"));
    OpenHome();
    m_window.Screenshot("home");
    // The names of the strip come first, newest first, followed by the rows of the main list.
    EXPECT_EQ(ListedNames(), (QStringList{"Marmara Corridor", "Flood Risk Review", "Urban Renewal 2027",
                                          "Data Sources", "Coastal Parks", "<b>School</b> Catchments"}));
    EXPECT_TRUE(m_window.Find(STR::DataSourcesHint())) << "The data-source row says what it holds.";

    for (const char* name : {"Marmara Corridor", "Flood Risk Review", "Urban Renewal 2027"}) {
        ChooseFromRowMenu(m_window, name, "Delete");
        m_window.Click("Yes");
        WaitForOverlayToEnd();
    }
    // Coastal Parks still has an open time, yet it does not move up: once its three entries are
    // deleted, the strip goes away.
    EXPECT_FALSE(m_window.Find("Recent"));
}

// An empty main list has two possible messages, and they exclude each other: one points to the
// recent strip, the other says that there are no presentations. Deleting the last recent one has
// to swap the first for the second.
TEST_F(HomeList, AListWhoseOnlyPresentationIsRecentSaysWhereItWent)
{
    SetLastOpenTime(*Publish("Coastal Parks"), QDateTime::currentDateTime());
    OpenHome();
    m_window.Screenshot("home-all-recent");
    EXPECT_TRUE(m_window.Find(STR::AllPresentsInRecent()));
    EXPECT_FALSE(m_window.Find("No presentations yet"));

    ChooseFromRowMenu(m_window, "Coastal Parks", "Delete");
    m_window.Click("Yes");
    WaitForOverlayToEnd();
    EXPECT_FALSE(m_window.Find(STR::AllPresentsInRecent()));
    EXPECT_TRUE(m_window.Find("No presentations yet"));
}

// A list that failed to load must not be taken for a list without a data-source presentation, or
// each failure would add another one on the server.
TEST_F(HomeList, ARefusedListMakesNoSecondDataSourcePresentation)
{
    m_server.FailOnce("/api/scene/new", Failure::ErrorNumber, 2);
    OpenHome();
    ExpectWarning(STR::DataSourceError_GroupingSourceList());
    OpenHome();
    m_window.Screenshot("home-empty");

    // FailOnce spoils a single request, so each failure here belongs to the OpenHome that follows
    // it, and the later Refresh gets a proper answer.
    m_server.FailOnce("/api/present/infolistV2", Failure::ErrorNumber);
    OpenHome();
    ExpectWarning("Presentation lists cannot be downloaded");
    m_server.FailOnce("/api/user/teamUsers", Failure::Status500);
    OpenHome();
    m_window.WaitFor("The list could not be loaded");

    m_window.Click("Refresh");
    m_window.WaitFor("presentation:Data Sources");
    // Four openings and one refresh have led to a single add request.
    EXPECT_EQ(m_server.RequestCount("/api/present/add"), 1);
}

TEST_F(HomeList, TheDataSourcePresentationIsMadeAgainAfterItsDeletion)
{
    OpenHome();
    m_window.Click("presentation:Data Sources");
    ASSERT_TRUE(Opens(STR::SceneEditor()));
    // The size is asserted because the next line reads the group at index 1.
    ASSERT_EQ(Static::ActivePresent->RootGroup->Groups.size(), 2u);
    EXPECT_EQ(Static::ActivePresent->RootGroup->Groups[1]->ExtraData.DataSourceType,
              DataSourceType::GroupingPolygons);
    const int firstId = Static::ActivePresent->Id;

    OpenHome();
    ChooseFromRowMenu(m_window, "Data Sources", "Delete");
    m_window.Click("Yes");
    // The replacement row has the same name as the deleted one, so the name cannot tell them
    // apart. The changed id in DCache shows that the new presentation exists before the row is
    // clicked.
    ASSERT_TRUE(StepUntil([&] { return DCache::DataSourcePresentId != firstId; }));
    WaitForOverlayToEnd();
    m_window.Click("presentation:Data Sources");
    ASSERT_TRUE(Opens(STR::SceneEditor()));
    // A higher id proves that the editor holds the replacement and not the deleted presentation.
    EXPECT_GT(Static::ActivePresent->Id, firstId);
}

// Each action runs twice. The first try is refused and must leave the local copy as it was; the
// second is accepted and must change it.
TEST_F(HomeList, CreateRenameAndDeleteChangeNothingUnlessTheServerAgrees)
{
    OpenHome();
    const auto create = [&] {
        m_window.Click("New Presentation");
        AnswerNamePrompt(m_window, "Tour");
        WaitForOverlayToEnd();
    };
    const auto rename = [&] {
        ChooseFromRowMenu(m_window, "Tour", "Rename");
        AnswerNamePrompt(m_window, "Gezi");
        WaitForOverlayToEnd();
    };
    const auto remove = [&] {
        ChooseFromRowMenu(m_window, "Gezi", "Delete");
        m_window.WaitFor("Gezi will be deleted permanently?");
        m_window.Click("Yes");
        WaitForOverlayToEnd();
    };
    // Armed only after OpenHome, because opening the screen creates the data-source presentation
    // through the same add path and would use up the failure.
    for (const char* path : {"/api/present/add", "/api/present/rename", "/api/present/remove"})
        m_server.FailOnce(path, Failure::ErrorNumber);

    create();
    ExpectWarning("Error on creating new presentation");
    create();
    // The window does not give the id, so it is derived: the data-source presentation was added
    // last before this one, and the refused creation took no id. If the former is 7, this one is
    // 8.
    const int id = DCache::DataSourcePresentId + 1;

    rename();
    ExpectWarning(Refused);
    EXPECT_EQ(ReadLocalCopy(id)->Name, "Tour");
    rename();
    EXPECT_EQ(ReadLocalCopy(id)->Name, "Gezi");

    remove();
    ExpectWarning(Refused);
    // The refused delete must not have removed the local copy ahead of the server's answer.
    EXPECT_TRUE(ReadLocalCopy(id));
    remove();
    EXPECT_FALSE(ReadLocalCopy(id));
    EXPECT_EQ(ListedNames(), QStringList{"Data Sources"});
}

// Answering Yes links the duplicate to the scenes of the original, so the scene ids match;
// answering No gives it scenes with other ids.
TEST_F(HomeList, ADuplicateKeepsOrCutsItsLinksAsAsked)
{
    const int sceneId = Publish("Tour", MakeSamplePresent())->GetScenes()[0]->Id;
    OpenHome();
    for (const bool keepsLinks : {true, false}) {
        const QString name = keepsLinks ? "Linked" : "Own scenes";
        ChooseFromRowMenu(m_window, "Tour", "Duplicate");
        AnswerNamePrompt(m_window, name);
        m_window.Click(keepsLinks ? "Yes" : "No");
        m_window.WaitFor("presentation:" + name);
        // The wait for the new row comes first, because only then is the last loaded presentation
        // the copy.
        const PresentPtr copy = PresentListController::LoadedPresentations.back();
        EXPECT_EQ(copy->GetScenes()[0]->Id == sceneId, keepsLinks);
    }
}

TEST_F(HomeList, KeysTypedIntoTheNameAreNoAnswerToTheQuestionAfterIt)
{
    Publish("Tour", MakeSamplePresent());
    OpenHome();
    ChooseFromRowMenu(m_window, "Tour", "Duplicate");
    m_window.Fill("dialogInput", "Tour");
    // Faster than frames: Qt hands the keys to the field at once, and the frames report them one by one.
    for (const char letter : QByteArray(" two")) {
        // Qt's codes for letter keys equal the upper-case characters, so 't' goes out as Key_T
        // with the text "t". A space is unchanged by toUpper and matches Key_Space.
        QTest::sendKeyEvent(QTest::Click, m_window.Window(),
                            static_cast<Qt::Key>(QChar(letter).toUpper().unicode()), QChar(letter), {});
    }
    QTest::keyClick(m_window.Window(), Qt::Key_Return);
    // Gives late key reports time to arrive while the question is open. If the Return or a letter
    // counted as an answer, the question would be gone before the next line looks for it.
    StepFrames(20);
    m_window.WaitFor(STR::Confirm_ConnectScenesInDuplicatedPresent());
    m_window.Click("No");
    m_window.WaitFor("presentation:Tour two");
}

TEST_F(HomeList, ARightClickOnARowOpensItsMenuAtThePointerAndNothingElse)
{
    // Rows whose centre lies less than this far above the bottom edge, or exactly this far, count
    // as low; their menu is expected to open Lift pixels above the pointer.
    constexpr int LowZone = 300;
    constexpr int Lift = 225;
    QStringList names;
    for (int number = 1; number <= 8; ++number)
        names << Publish(QString("Tour %1").arg(number))->Name;
    OpenHome();
    m_window.CenterOf("presentation:" + names.first());
    const int height = m_window.Window()->height();
    // Returns the first visible row whose centre passes the test, or an empty string if none does,
    // which the assertion below turns into a failure.
    const auto rowAt = [&](const auto& isWanted) {
        for (const QString& name : names) {
            const QString row = "presentation:" + name;
            if (m_window.Find(row) && isWanted(m_window.CenterOf(row).y()))
                return row;
        }
        return QString();
    };
    const QString high = rowAt([&](int y) { return y < height - LowZone; });
    // The last 40 pixels are left out. In a window 720 high, a high row has y below 420 and a low
    // row has y from 420 to 679.
    const QString low = rowAt([&](int y) { return y >= height - LowZone && y < height - 40; });
    ASSERT_FALSE(high.isEmpty() || low.isEmpty());

    for (const auto& [row, lift] : {std::pair{high, 0}, {low, Lift}}) {
        SCOPED_TRACE(row.toStdString());
        const QPoint pointer = m_window.CenterOf(row);
        // Straight from elsewhere, with no frame between the pointer's arrival and the click, as a quick
        // hand or a touchpad's tap gives.
        QTest::mouseClick(m_window.Window(), Qt::RightButton, {}, pointer);
        StepFrames(5);
        const ContextViewContainer* menu = ContextMenu::ActiveContextContainer();
        ASSERT_TRUE(menu);
        // With the pointer at (400, 500) on the low row, the menu belongs at (400, 275); on a high
        // row it belongs at the pointer itself.
        EXPECT_EQ(menu->property("position").toPointF(), QPointF(pointer - QPoint(0, lift)));
        EXPECT_TRUE(m_window.Find(STR::ExportPresentation()));
        // A right click that also counted as a click on the row would by now have started progress
        // or left the home screen.
        StepFrames(5);
        EXPECT_FALSE(DProgress::InProgress());
        EXPECT_EQ(ScreenManager::ActiveScreen(), STR::SceneHome());
        m_window.Press(Qt::Key_Escape);
        EXPECT_FALSE(ContextMenu::ActiveContextContainer());
    }

    m_window.Click(high);
    EXPECT_TRUE(Opens(STR::SceneEditor()));
}

TEST_F(HomeList, EditingKeepsUnsavedEditsAndAsksWhenDescriptionsCannotBeRefreshed)
{
    const PresentPtr present = Publish("Tour", MakeSamplePresent());
    // Marks the cached copy as edited, so that opening it has something to lose.
    present->IsChanged = true;
    present->GetScenes()[0]->Notes = "unsaved";
    SaveToCache(*present);
    OpenHome();

    m_window.ClickAt(m_window.CenterOf("presentation:Tour"), Qt::LeftButton, Qt::ControlModifier);
    m_window.WaitFor(QString("Id %1 | UserId 1").arg(present->Id));

    m_server.FailOnce("/api/file/datalist", Failure::Status500);
    m_window.Click("presentation:Tour");
    m_window.WaitFor(STR::Confirm_ErrorUpdatingMedias());
    // Yes goes on to the editor although the media descriptions could not be refreshed.
    m_window.Click("Yes");
    ASSERT_TRUE(Opens(STR::SceneEditor()));
    EXPECT_EQ(Static::ActivePresent->GetScenes()[0]->Notes, "unsaved");
    EXPECT_TRUE(FileManager::IsFileExist(CachePath(*present)));
    EXPECT_NE(LastOpenTime(*present).date().year(), 1);
}

TEST_F(HomeList, AFetchThatFailsOrIsCancelledLeavesTheListUsable)
{
    Publish("Tour");
    // The fetch failures below need a device that has to ask the server for the presentation.
    SwitchToDevice("another");
    OpenHome();
    m_server.FailOnce("/api/present/get", Failure::Status500);
    ClickInRow(m_window, "Tour", "Edit");
    ExpectWarning("An error occured while opening presentation: Download Presentation Failed!");

    // The server never answers this request, so Cancel has to end the wait.
    m_server.FailOnce("/api/present/get", Failure::Silence);
    ClickInRow(m_window, "Tour", "Play");
    m_window.Click("Cancel");
    WaitForOverlayToEnd();
    EXPECT_EQ(ScreenManager::ActiveScreen(), STR::SceneHome());
}

TEST_F(HomeList, TheCacheButtonHandsTheScanToTheEditorAndFollowsTheCache)
{
    const QString button = "Download the map for offline use";
    const int id = Publish("Tour")->Id;
    MapCacheData::Get().AddCachedPresentationID(id);
    OpenHome();
    EXPECT_FALSE(m_window.Find(button));
    // Done while the home screen is open: the button has to appear without the screen being opened
    // again.
    MapCacheData::Get().RemoveCachedPresentationID(id);

    m_window.Click(button);
    m_window.Click("Yes");
    m_window.WaitFor(STR::AskForLinearScan());
    m_window.Click("Yes");
    ASSERT_TRUE(Opens(STR::SceneEditor()));
    EXPECT_TRUE(Static::ScanMapOnStart && Static::ScanMapLinear && Static::ActivePresent->IsPlayable);
}

TEST_F(HomeList, OnMobileARowPlaysAndThereIsNoDataSourceRow)
{
    Static::IsMobile = true;
    InitConfig::SetIsTurkish(true);
    SetLastOpenTime(*Publish("Kıyı Parkları"), QDateTime::currentDateTime());
    Publish("Taşkın Riski İncelemesi");
    OpenHome();
    m_window.Screenshot("home-mobile-tr");
    // Only the two published presentations; a data-source row would make it three.
    EXPECT_EQ(ListedNames().size(), 2);
    EXPECT_FALSE(m_window.Find(STR::Import()));
    EXPECT_FALSE(m_window.Find(STR::Play()));
    EXPECT_TRUE(m_window.Find(STR::TapToPlayHint()));

    m_window.TapAt(m_window.CenterOf("presentation:Taşkın Riski İncelemesi"));
    EXPECT_TRUE(Opens(STR::ScenePresenter()));
}

TEST_F(HomeList, OfflineOnlyWhatIsReadyToPlayIsListedOnce)
{
    Publish("Never played");
    const PresentPtr present = Publish("Saved", MakeSamplePresent());
    // Prepares "Saved" for playing while the server still runs. The edit that follows goes only to
    // the cache, under another name, so the listed name tells which copy is offered.
    ASSERT_TRUE(RunTask(GetForPlayerCoroutine(present)));
    present->Name = "Edited";
    SaveToCache(*present);
    // A cache file that cannot be parsed must be passed over without spoiling the list.
    FileManager::WriteAllText(CachePath({.Id = 99}), "{broken");
    m_server.Stop();
    ApplicationContainer::IsLoggedIn = false;

    // No account has signed in on this device through the sign-in screen, so offline the copy that the server
    // gave is offered, not the unsaved edits.
    OpenHome();
    m_window.Screenshot("home-offline");
    EXPECT_EQ(ListedNames(), QStringList{"Saved"});
    EXPECT_FALSE(m_window.Find("Share"));
    m_window.Click("New Presentation");
    AnswerNamePrompt(m_window, "Tour");
    ExpectWarning("Cannot connect to server.");

    m_window.Click("presentation:Saved");
    EXPECT_TRUE(Opens(STR::ScenePresenter()));
}

TEST_F(HomeList, ALongListStartsAtItsTopAndShowsANewRow)
{
    for (int number = 1; number <= 40; ++number)
        SetLastOpenTime(*Publish(QString("Tour %1").arg(number)),
                        QDateTime::currentDateTime().addSecs(60 * number));
    OpenHome();
    // The heading would lie higher, or out of view, if the list opened scrolled down.
    EXPECT_GT(m_window.CenterOf("Recent").y(), 56);
    EXPECT_FALSE(m_window.Find("presentation:Tour 30"));

    m_window.Click("New Presentation");
    AnswerNamePrompt(m_window, "Newest");
    // With this many rows the new one could land below the window's edge, so its position is
    // checked and not just its presence.
    EXPECT_LT(m_window.CenterOf("presentation:Newest").y(), m_window.Window()->height());
}

TEST(CreationForm, ShowsItsOtherFieldsOnRequest)
{
    // The wizard runs alone in a small inline page, which serves as its mainContent, with no home
    // screen or fixture around it.
    const TestWindow window("import QtQuick\nimport Velanto.Home\n"
                            "Item { id: page; PresenterCreationWizard { mainContent: page } }");
    window.Fill("Presentation Name", "Gezi");
    EXPECT_FALSE(window.Find("Title"));
    window.Click("Other");
    window.WaitFor("Title");
}

} // namespace Dravik::VelantoConnect::Testing
