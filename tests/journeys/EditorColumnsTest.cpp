/*
 * Exercises the group and scene columns of the editor: stepping, searching, dragging, moving,
 * pasting, deleting and cleaning up. The tests act through the window and then mostly read the
 * model, by way of the outline, the flattened scene sequence or the scenes of one group, while
 * IsShown asks what the columns really display. The fixture gives each test its own server and
 * app, so a test may change the tree freely. Work that finishes after the click is awaited with
 * StepUntil or a wait for a screen or message.
 */
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/columns/TreeLookup.h"
#include "storage/editing/TreeEditing.h"
#include "support/TestEnvironment.h"
#include "support/app/EditingApp.h"
#include "support/home/HomeSteps.h"
#include "ui/help/FareMetni.h"
#include "ui/menus/ContextMenu.h"
#include "ui/menus/ContextViewContainer.h"

#include <QTest>

namespace Dravik::VelantoConnect::Testing {

namespace {

// A group's name is followed by brackets that hold its scenes and then its subgroups. "Rail" has
// the scene "Freight" and the subgroup "Yards", which has the scene "Depot". Comparing the whole
// text shows that nothing has moved.
const QString UntouchedTree = "Transport[Roads Bridges Tunnels Rail[Freight Yards[Depot]]] Housing[Blocks]";

class EditorColumns : public testing::Test
{
protected:
    // Runs through the whole tree, a group's own scenes before those of its subgroups. ScenesOf
    // stays within a single group.
    static QString Sequence() { return NamesOf(GroupListView::Instance()->SceneSequence()).join(' '); }
    static QString ScenesOf(const QString& group) { return NamesOf(GroupNamed(group)->Scenes).join(' '); }

    static bool WaitForScenes(const QString& group, const QString& scenes)
    {
        return StepUntil([&] { return ScenesOf(group) == scenes; });
    }

    /// A list adds and drops its items when it is drawn.
    bool IsShown(const QString& row) const
    {
        app.Grab();
        return app.Find(row);
    }

    // Far enough under the last row to meet empty space, where a drop puts the dragged item at the
    // end.
    QPoint Below(const QString& row) const { return app.CenterOf(row) + QPoint(0, 200); }

    // Declared before the app, which is built with it and must be destroyed first.
    LocalServerFixture server;
    EditingApp app{server};
};

TEST_F(EditorColumns, ArrowKeysStepThroughTheTreeUnlessTheUserTypes)
{
    // Five steps pass Roads, Bridges, Tunnels and Freight and end on Depot. The keys open the
    // folded groups on the way, as no row has been clicked.
    for (int step = 0; step < 5; ++step)
        app.Press(Qt::Key_Down);
    EXPECT_EQ(SceneListView::ActiveScene()->Name, "Depot");
    EXPECT_TRUE(IsShown("group:Yards"));
    EXPECT_EQ(app.WaitFor("breadcrumb")->property("text"), "TRANSPORT  ›  RAIL  ›  YARDS  ›  DEPOT");

    app.Press(Qt::Key_Left);
    app.Click("Search scenes");
    // Left has gone back from Depot to Freight. If the search field let this key through, the
    // scene would become Tunnels.
    app.Press(Qt::Key_Up);
    EXPECT_EQ(SceneListView::ActiveScene()->Name, "Freight");
    EXPECT_FALSE(Static::ActivePresent->IsChanged);
}

TEST_F(EditorColumns, EveryCommandOfARowExplainsItself)
{
    app.Click("group:Transport");
    for (const char* row : {"group:Transport", "scene:Roads"}) {
        SCOPED_TRACE(row);
        app.Click(row, Qt::RightButton);
        const ContextViewContainer* menu = ContextMenu::ActiveContextContainer();
        ASSERT_TRUE(menu);
        // The count keeps the loop below from passing on an empty menu.
        EXPECT_GE(menu->Views().size(), 9u);
        for (const ContextView& line : menu->Views())
            EXPECT_FALSE(line.Help.isEmpty()) << line.Text.toStdString();
        app.Press(Qt::Key_Escape);
    }
}

// A touch screen has no right button.
TEST_F(EditorColumns, AFingerHeldOnARowOpensItsMenuAndATapDoesNot)
{
    QPointingDevice* const screen = QTest::createTouchDevice();
    const QPoint row = app.CenterOf("group:Transport");
    app.TapAt(row);
    StepSeconds(1);
    EXPECT_FALSE(ContextMenu::ActiveContextContainer());

    // The touch is sent when the temporary sequence is destroyed at the end of the statement, so
    // the press arrives before the wait and the release is a separate event after it.
    QTest::touchEvent(app.Window(), screen).press(0, row);
    // The hold is timed by the clock, not by frames. A short one will do, as on every other control.
    QTest::qWait(300);
    StepFrames(2);
    QTest::touchEvent(app.Window(), screen).release(0, row);
    StepFrames(3);
    // Looked up after the finger is lifted, so the release must not close the menu again.
    const ContextViewContainer* menu = ContextMenu::ActiveContextContainer();
    ASSERT_TRUE(menu);
    EXPECT_GE(menu->Views().size(), 9u);
}

TEST_F(EditorColumns, SearchFiltersInPlaceAndEndsWithAChoice)
{
    // Matches "Transport" from within the word and regardless of case. Choosing the row that is
    // left ends the search, and "Housing" returns.
    app.Fill("Search groups", "SPORT");
    EXPECT_FALSE(IsShown("group:Housing"));
    app.Click("group:Transport");
    EXPECT_TRUE(IsShown("group:Housing"));

    SceneNamed("Tunnels")->Medias.push_back(std::make_shared<MediaBoxData>());
    // Types a search and gives back those of the three scene names that still have a row, in their
    // list order.
    const auto rowsAfterTyping = [&](const QString& text) {
        app.Fill("Search scenes", text);
        QStringList names = {"Roads", "Bridges", "Tunnels"};
        names.removeIf([&](const QString& name) { return !IsShown("scene:" + name); });
        return names.join(' ');
    };
    // Only "Tunnels" was given a media item, so a count of 1 finds it and a count of 0 finds the
    // other two.
    EXPECT_EQ(rowsAfterTyping("medias=1"), "Tunnels");
    EXPECT_EQ(rowsAfterTyping("medias=0"), "Roads Bridges");
    EXPECT_EQ(rowsAfterTyping("RIDG"), "Bridges");
    app.Click("scene:Bridges");
    EXPECT_TRUE(IsShown("scene:Roads"));
}

TEST_F(EditorColumns, ScenesAreDraggedToEveryPlace)
{
    app.Click("group:Transport");
    // A drop on a row inserts before that row: Roads leaves the front and lands between Bridges
    // and Tunnels.
    app.Drag(app.CenterOf("scene:Roads"), app.CenterOf("scene:Tunnels"));
    EXPECT_EQ(ScenesOf("Transport"), "Bridges Roads Tunnels");
    app.Drag(app.CenterOf("scene:Bridges"), Below("scene:Tunnels"));
    EXPECT_EQ(ScenesOf("Transport"), "Roads Tunnels Bridges");
    // The map is no place for a scene, so the order stays as it was.
    app.Drag(app.CenterOf("scene:Tunnels"), app.CenterOf("mapArea"));
    EXPECT_EQ(ScenesOf("Transport"), "Roads Tunnels Bridges");
    // A drop on a group appends, which puts Roads after Blocks at the end of the sequence.
    app.Drag(app.CenterOf("scene:Roads"), app.CenterOf("group:Housing"));
    EXPECT_EQ(Sequence(), "Tunnels Bridges Freight Depot Blocks Roads");
}

TEST_F(EditorColumns, AHiddenSceneStaysHiddenInItsNewGroup)
{
    app.Click("group:Transport");
    // A move takes a command and then a click on the target. Escape drops it in between, so the
    // click on "Roads" afterwards is an ordinary choice.
    app.ChooseFromMenu("scene:Bridges", STR::Move());
    app.Press(Qt::Key_Escape);
    app.Click("scene:Roads");
    EXPECT_EQ(Outline(), UntouchedTree);

    app.ChooseFromMenu("scene:Bridges", STR::Disable());
    app.ChooseFromMenu("scene:Bridges", STR::Move());
    // This click just opens the group. The move is completed by the click on "Blocks", and the
    // scene goes in front of it.
    app.Click("group:Housing");
    app.MoveTo(app.CenterOf("scene:Blocks"));
    app.Screenshot("editor-move");
    app.Click("scene:Blocks");
    EXPECT_EQ(ScenesOf("Housing"), "Bridges Blocks");
    EXPECT_EQ(SceneListView::ActiveScene()->Name, "Bridges");
    EXPECT_TRUE(GroupNamed("Transport")->DisabledScenes.empty());
    EXPECT_TRUE(GroupNamed("Housing")->IsSceneDisabled(SceneNamed("Bridges")->Id));

    app.ChooseFromMenu("scene:Bridges", STR::Enable());
    EXPECT_TRUE(GroupNamed("Housing")->DisabledScenes.empty());
}

TEST_F(EditorColumns, AFreshlyImportedSceneIsHiddenAlone)
{
    // A group records its hidden scenes by id. While both scenes share the id 0, hiding one would
    // hide the other, so the scene needs an id of its own first.
    SceneNamed("Roads")->Id = SceneNamed("Bridges")->Id = 0;
    app.Click("group:Transport");
    app.ChooseFromMenu("scene:Bridges", STR::Disable());
    const GroupPtr group = GroupNamed("Transport");
    // The id is read anew on each try, because it changes while the app waits for it.
    ASSERT_TRUE(StepUntil([&] { return group->IsSceneDisabled(SceneNamed("Bridges")->Id); }));
    EXPECT_FALSE(group->IsSceneDisabled(SceneNamed("Roads")->Id));
}

TEST_F(EditorColumns, MovingAGroupFoldsWhatComesToLieTooDeep)
{
    app.Drag(app.CenterOf("group:Transport"), Below("group:Housing"));
    EXPECT_EQ(Sequence(), "Blocks Roads Bridges Tunnels Freight Depot");

    app.ChooseFromMenu("group:Housing", "Add subgroup");
    AnswerNamePrompt(app, "Plots");
    app.Click("group:Transport");
    app.Click("group:Rail");
    app.OpenScene("Yards", "Depot");
    app.ChooseFromMenu("scene:Depot", STR::Disable());
    // The drop puts "Transport" before "Plots" inside "Housing", one level deeper than it was.
    // "Yards" would then be on the fourth level, so it is dissolved into "Rail": its scene moves
    // up and stays hidden, and "Rail" takes over as the active group.
    app.Drag(app.CenterOf("group:Transport"), app.CenterOf("group:Plots"));
    EXPECT_TRUE(GroupNamed("Rail")->IsSceneDisabled(SceneNamed("Depot")->Id));
    EXPECT_EQ(Outline(), "Housing[Blocks Transport[Roads Bridges Tunnels Rail[Freight Depot]] Plots[]]");
    EXPECT_EQ(GroupListView::ActiveGroup()->Name, "Rail");
    EXPECT_TRUE(IsShown("scene:Depot"));

    // "Rail" now lies on the third level, the deepest one, and can take no subgroup.
    app.Click("group:Rail", Qt::RightButton);
    EXPECT_FALSE(app.WaitFor("Add subgroup")->isEnabled());
}

TEST_F(EditorColumns, ACancelledGroupMoveLeavesItsRowsOpen)
{
    app.Click("group:Transport");
    app.Click("group:Rail");
    app.Click("group:Yards");
    app.ChooseFromMenu("group:Transport", STR::Move());
    // The group being moved is folded for the time of the move. Cancelling has to open the inner
    // groups again as well.
    EXPECT_FALSE(IsShown("group:Rail"));
    app.Press(Qt::Key_Escape);
    EXPECT_TRUE(IsShown("group:Yards"));
    EXPECT_EQ(Outline(), UntouchedTree);
}

TEST_F(EditorColumns, TheBreadcrumbShowsASceneUnderItsOwnGroup)
{
    const auto breadcrumb = [&] { return app.WaitFor("breadcrumb")->property("text").toString(); };
    app.Click("group:Housing");
    EXPECT_EQ(breadcrumb(), "HOUSING");
    app.Click("scene:Blocks");
    // Browsing another group leaves the scene open, so the path must go on naming the scene's own
    // group.
    app.Click("group:Transport");
    EXPECT_EQ(breadcrumb(), "HOUSING  ›  BLOCKS");
    app.ChooseFromMenu("group:Housing", "Rename");
    AnswerNamePrompt(app, "Homes");
    EXPECT_EQ(breadcrumb(), "HOMES  ›  BLOCKS");
}

TEST_F(EditorColumns, PastedScenesGoWhereTheCommandWasGiven)
{
    app.Click("group:Transport");
    app.ChooseFromMenu("group:Rail", STR::Copy());
    // The copied scenes are still in this presentation, so a linked paste is refused with a
    // message.
    app.ChooseFromMenu("scene:Roads", "Paste linked");
    app.WaitFor(STR::CannotPasteLinkedAvailableScene());
    app.Click("OK");

    app.ChooseFromMenu("scene:Roads", "Paste the group's scenes");
    // The active group changes while the paste is still under way. The scenes must go behind
    // "Roads", where the command was given, and not into the group that is active when they
    // arrive.
    GroupListView::SetActiveGroup(GroupNamed("Housing"));
    ASSERT_TRUE(WaitForScenes("Transport", "Roads Freight Depot Bridges Tunnels"));
    // Index 1 is the pasted "Freight" and the other one its original. Different ids show that it
    // is a real copy.
    EXPECT_NE(GroupNamed("Transport")->Scenes[1]->Id, GroupNamed("Rail")->Scenes[0]->Id);
    EXPECT_EQ(ScenesOf("Housing"), "Blocks");
    EXPECT_TRUE(Static::ActivePresent->IsChanged);
}

TEST_F(EditorColumns, ACopyThatCannotBeReadIsNotOfferedForPasting)
{
    app.Click("group:Transport");
    app.ChooseFromMenu("scene:Roads", STR::Copy());
    // Without its last four bytes the clipboard file is still there but can no longer be read.
    // Both entries must stay in the menu and be disabled.
    FileManager::WriteAllBytes(PathOf::ClipboardFile,
                               FileManager::ReadAllBytes(PathOf::ClipboardFile).chopped(4));

    app.Click("scene:Bridges", Qt::RightButton);
    const ContextViewContainer* menu = ContextMenu::ActiveContextContainer();
    ASSERT_TRUE(menu);
    for (const QString entry : {"Paste", "Paste linked"}) {
        const auto line = std::ranges::find(menu->Views(), entry, &ContextView::Text);
        ASSERT_NE(line, menu->Views().end()) << entry.toStdString();
        EXPECT_FALSE(line->Enabled) << entry.toStdString();
    }
    app.Press(Qt::Key_Escape);
}

TEST_F(EditorColumns, ADeletedGroupLeavesTheSequenceAndCanComeBackLinked)
{
    app.Click("group:Transport");
    app.OpenScene("Rail", "Freight");
    app.ChooseFromMenu("group:Rail", STR::Copy());
    app.ChooseFromMenu("group:Transport", STR::Delete());
    app.Click("Yes");
    EXPECT_EQ(Sequence(), "Blocks");
    EXPECT_FALSE(SceneListView::ActiveScene());
    EXPECT_FALSE(GroupListView::ActiveGroup());

    // Cleared so that the check below sees the paste and not the deletion. The exchange then reads
    // and clears the flag in one step, ready for the unlinking.
    Static::ActivePresent->IsChanged = false;
    app.Click("Paste a group");
    app.Click("Paste linked");
    EXPECT_EQ(Sequence(), "Blocks Freight Depot");
    EXPECT_TRUE(std::exchange(Static::ActivePresent->IsChanged, false));
    ASSERT_TRUE(GroupNamed("Rail")->HasAnyConnectedScene());

    app.ChooseFromMenu("group:Rail", "Unlink all scenes");
    EXPECT_TRUE(StepUntil([] { return Static::ActivePresent->IsChanged; }));
    EXPECT_FALSE(GroupNamed("Rail")->HasAnyConnectedScene());
}

TEST_F(EditorColumns, ARefusedIdMakesNoScene)
{
    app.Click("group:Housing");
    // Set up before the click, since the request for a new id follows from the answered prompt.
    server.FailOnce("/api/scene/new", Failure::ErrorNumber);
    app.Click("Add scene");
    AnswerNamePrompt(app, "Parks");
    app.WaitFor(STR::TheSceneIsNotLoaded());
    EXPECT_EQ(Outline(), UntouchedTree);
}

TEST_F(EditorColumns, SceneTextsAreEditedWithoutARowAndNeverCut)
{
    const QString longNotes(400, 'n');
    const ScenePtr scene = SceneNamed("Blocks");
    scene->Notes = longNotes;
    app.OpenScene("Housing", "Blocks");
    // Takes the row of "Blocks" out of the scene column while the scene itself stays open.
    app.Click("group:Transport");

    app.Fill(STR::SceneName(), "Towers");
    app.Press(Qt::Key_Return);
    EXPECT_EQ(scene->Name, "Towers");
    EXPECT_TRUE(Static::ActivePresent->IsChanged);

    app.Click("Scene details");
    app.Screenshot("editor-details");
    app.Click(STR::RenameScene());
    AnswerNamePrompt(app, "Estates");
    EXPECT_EQ(app.WaitFor(STR::SceneName())->property("text"), "Estates");

    app.ClickAt(app.CenterOf(STR::Notes()) + QPoint(0, 30));
    // The notes dialog has the same Turkish title in both languages.
    app.WaitFor("Sahne notları");
    app.Press(Qt::Key_End, Qt::ControlModifier);
    app.Type("more");
    app.Click("OK");
    // The field takes no more text at this length, yet it must not shorten the 400 letters that
    // were there before.
    EXPECT_EQ(scene->Notes, longNotes);
}

TEST_F(EditorColumns, CleanUpsLeaveOtherUsersScenesAlone)
{
    const auto cleanUp = [&](const QString& command) {
        app.Click("group:Transport");
        app.Click("More commands");
        StepSeconds(0.5);
        EXPECT_TRUE(FareMetni::Instance().Text().isEmpty()) << "Its help would lie over the menu.";
        app.Click("Update and clean up");
        app.Screenshot("editor-menu");
        app.Click(command);
        app.WaitForScreen(STR::SceneEditor());
    };
    // Each scene gets a pin object of its own, so that emptying one cannot touch the other.
    for (const char* name : {"Roads", "Bridges"}) {
        const auto pin = std::make_shared<MapMarkerData>();
        pin->Coordinates = {{100, 100}};
        SceneNamed(name)->MapData->MapMarkers = {pin};
    }
    // Gives both scenes to another user. The first command then strips the pin from "Roads" but
    // not from "Bridges". The second removes the empty "Roads", "Tunnels" and "Depot" along with
    // "Yards", while "Freight" stays although it is empty.
    SceneNamed("Bridges")->UserId = SceneNamed("Freight")->UserId = 99;

    cleanUp("Delete all pins in the group");
    cleanUp("Delete the group's empty scenes and disabled subgroups");
    EXPECT_EQ(Outline(), "Transport[Bridges Rail[Freight]] Housing[Blocks]");
    EXPECT_EQ(SceneNamed("Bridges")->MapData->MapMarkers.size(), 1);
}

TEST_F(EditorColumns, ADataSourceUpdateReopensTheEditor)
{
    app.OpenScene("Housing", "Blocks");
    app.Click("More commands");
    app.Click("Update and clean up");
    app.Click("Update data sources");
    WaitForOverlayToEnd();
    app.WaitForScreen(STR::SceneEditor());
    // No scene is open any more, which shows that the editor was loaded afresh.
    EXPECT_FALSE(SceneListView::ActiveScene());
    EXPECT_EQ(Outline(), UntouchedTree);
}

TEST_F(EditorColumns, TheDataSourcePresentationNumbersItsGroupsAndOffersTheWfsConnection)
{
    Static::ActivePresent->Properties.IsDataSource = true;
    // The kind of presentation was changed directly in the model, so the editor is loaded again to
    // be built for it.
    Static::LoadEditor(Static::ActivePresent);
    app.WaitForScreen(STR::SceneEditor());
    app.Click("Add group");
    AnswerNamePrompt(app, "Parcels");
    app.WaitFor("group:Parcels");
    EXPECT_NE(GroupNamed("Parcels")->ExtraData.UniqueId, 0);

    app.OpenScene("Housing", "Blocks");
    EXPECT_TRUE(IsShown(STR::CreateWfsConnection()));
    EXPECT_FALSE(IsShown(STR::ShowVisiblePOI()));
    EXPECT_FALSE(IsShown(STR::Play()));
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
