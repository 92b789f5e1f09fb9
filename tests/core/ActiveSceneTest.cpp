/*
 * Drives the static active scene and group through two fixture columns over a small tree, then
 * checks the events raised, their order and the rows that result. Listeners append words to one
 * shared list, and taking that list empties it, so an expectation covers only what happened since
 * the last take. The active scene, the active group and the present are static state, which the
 * fixture sets up again for each test. The later tests cover the move between editor, presentation
 * and home screen, and a list of actions that runs once.
 */
#include "core/config/InitConfig.h"
#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "model/tree/PresentData.h"
#include "platform/system/ScreenManager.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

struct SceneColumn : SceneListView
{
    SceneColumn()
        : SceneListView(RowTemplate<SceneBox>::Of<SceneBox>(), nullptr)
    {}
};

struct GroupColumn : GroupListView
{
    GroupColumn()
        : GroupListView(RowTemplate<GroupBox>::Of<GroupBox>(), nullptr)
    {}

    // Fills the sequence again after the base has run, this time without hidden scenes, which is
    // why stepping goes from a1 to a3.
    void RefreshSequence() override
    {
        GroupListView::RefreshSequence();
        FillSequence(HiddenScenes::Skip);
    }
};

GroupPtr AddGroup(const GroupPtr& parent, const QString& name, int sceneCount)
{
    const GroupPtr group = parent->Groups.emplace_back(std::make_shared<GroupData>());
    group->Name = name;
    // Ids restart at 1 in every group, so an id identifies a scene only within its group. The
    // number also ends the name: group "b" with one scene gets "b1".
    for (int number = 1; number <= sceneCount; ++number) {
        const ScenePtr scene = group->Scenes.emplace_back(std::make_shared<SceneData>());
        scene->Id = number;
        scene->Name = name + QString::number(number);
    }
    return group;
}

/// The tree is a (3 scenes, the second hidden) > b > c > d, and then e.
class ActiveScene : public testing::Test
{
protected:
    ActiveScene()
    {
        // Holds scene ids, not indexes: 2 hides a2.
        a->DisabledScenes = {2};
        Static::ActivePresent = present;
        Static::IsEditor = true;
        Record(EventManager::OnSceneChangeStarted, "started");
        Record(EventManager::OnGroupChanged, "group");
        Record(EventManager::OnSceneMapTypeChanged, "map");
        Record(EventManager::OnSceneChanged, "scene");
        Record(EventManager::OnSceneChangeEnded, "ended");
        StepFrames();
    }

    void Record(Event<>& event, const QString& name)
    {
        // The listener is attached under the scene column's address and keeps its own copy of the
        // name, since the caller's string may be a temporary.
        event.Attach(&scenes, [this, name] { events << name; });
    }
    QString TakeEvents() { return std::exchange(events, {}).join(' '); }
    static GroupBox* RowOf(const GroupPtr& group) { return LinkedView<GroupBox>(group->GroupBox); }

    // Members are built in this order, so each parent exists before its subgroups are added, and
    // the whole tree stands before the columns are made.
    PresentPtr present = std::make_shared<PresentData>();
    GroupPtr a = AddGroup(present->RootGroup, "a", 3);
    GroupPtr b = AddGroup(a, "b", 1);
    GroupPtr c = AddGroup(b, "c", 1);
    GroupPtr d = AddGroup(c, "d", 1);
    GroupPtr e = AddGroup(present->RootGroup, "e", 5000);
    SceneColumn scenes;
    GroupColumn groups;
    QStringList events;
};

} // namespace

TEST_F(ActiveScene, ASwitchRaisesItsEventsInOrder)
{
    c->Scenes[0]->MapData->MapType = 3;
    // Each step starts from the state the previous one left. Repeating a1 raises nothing, and a2
    // stays in group a, so "group" is missing. Going to c1 changes the group and the map type, and
    // clearing the scene changes the map type back but leaves the group.
    const std::pair<ScenePtr, const char*> steps[] = {
        {a->Scenes[0], "started group scene ended"}, {a->Scenes[0], ""},
        {a->Scenes[1], "started scene ended"},       {c->Scenes[0], "started group map scene ended"},
        {nullptr, "started map scene ended"},
    };
    for (const auto& [scene, expected] : steps) {
        SceneListView::SetActiveScene(scene);
        EXPECT_EQ(TakeEvents(), expected);
    }
    EXPECT_EQ(GroupListView::ActiveGroups(), (std::array{a, b, c}));

    // The path holds three levels. As d is the fourth below the root, all three slots come out
    // null instead of showing a shortened path.
    GroupListView::SetActiveGroup(d);
    EXPECT_EQ(GroupListView::ActiveGroups(), (std::array<GroupPtr, 3>{}));
}

TEST_F(ActiveScene, StepsFollowTheSequenceAndStopAtItsStart)
{
    QStringList visited;
    // With no scene active, a step back lands on a1, and another stays there. Going forward skips
    // the hidden a2, and also d1 on the fourth level, so e1 follows c1 and a step back from e1
    // returns to c1.
    for (const bool forward : {false, false, true, true, true, true, false}) {
        groups.ChangeScene(forward);
        visited << SceneListView::ActiveScene()->Name;
    }
    EXPECT_EQ(visited.join(' '), "a1 a1 a3 b1 c1 e1 c1");
}

TEST_F(ActiveScene, ClickingTheActiveGroupGoesOneLevelUp)
{
    RowOf(a)->SetSubgroupsVisibility(true);
    // Opening a shows b but not the deeper c, so the rows are a, b, e.
    EXPECT_EQ(RowOf(e)->RowIndex(), 2);
    SceneListView::SetActiveScene(b->Scenes[0]);

    // Activating b1 also made b the active group, so this click counts as one on the active group:
    // its parent a takes over while the scene stays. A click on a, which has only the root above
    // it, then clears both and hides the scene column.
    RowOf(b)->OnLeftClicked();
    EXPECT_EQ(GroupListView::ActiveGroup(), a);
    EXPECT_EQ(SceneListView::ActiveScene(), b->Scenes[0]);
    RowOf(a)->OnLeftClicked();
    EXPECT_FALSE(GroupListView::ActiveGroup() || SceneListView::ActiveScene() || scenes.IsShown());

    RowOf(a)->SetSubgroupsVisibility(false);
    EXPECT_EQ(RowOf(b), nullptr);
    EXPECT_EQ(groups.Rows()->rowCount(), 2);
}

TEST_F(ActiveScene, ALongColumnCentresTheActiveRowAndTakesClicks)
{
    TestWindow window(R"(import QtQuick
        import Velanto.Core
        ListView { id: list
            required property RowColumn column
            model: column.rows; reuseItems: true
            delegate: Text {
                required property QtObject box; required property string name; required property bool active
                text: name + (active ? " *" : ""); height: 40
                TapHandler { onTapped: parent.box.click() } }
            ColumnScroller { view: list; column: list.column } })",
                      {{"column", QVariant::fromValue(&scenes)}});

    SceneListView::SetActiveScene(e->Scenes[3999]);
    EXPECT_NEAR(window.CenterOf("e4000 *").y(), 360, 1);
    // Two rows below the active one and so already visible. The click must reach the right scene
    // although the delegates are reused.
    window.Click("e4002");
    EXPECT_NEAR(window.CenterOf("e4002 *").y(), 360, 1);
    // The index runs over the whole sequence: a1, a3, b1 and c1 come first, then e4002 at
    // zero-based place 4001 in its group, giving 4005.
    EXPECT_EQ(GroupListView::CurrentSceneIndex(), 4 + 4001);
    // One scroll step moves the list by 18 rows of 40, from e4002 to e4020, and the active row
    // does not pull it back.
    window.Scroll({10, 10}, -1);
    EXPECT_NEAR(window.CenterOf("e4020").y(), 360, 1);

    InitConfig::SetIsTurkish(false);
    // An empty name gets a fallback text in the chosen language, hence the switch away from
    // Turkish first.
    a->Scenes[0]->Name.clear();
    GroupListView::SetActiveGroup(a);
    window.WaitFor("Unnamed Scene");
}

TEST_F(ActiveScene, LeavingTheEditorSavesFirstAndRaisesNoSceneEvent)
{
    Static::LoadEditor(present);
    StepFrames(2);
    SceneListView::SetActiveScene(a->Scenes[0]);
    present->IsChanged = true;
    TakeEvents();
    Record(Static::OnSaveToCacheRequired, "save");
    // Runs the load at once, so the word "wait" marks the moment at which loading begins.
    Static::ShowWaitScreen = [this](const QString&, const Action& load) {
        events << "wait";
        load();
    };

    Static::LoadHomeScreen();
    StepFrames(2);
    // The save comes before the wait screen, while the present is still loaded. The active scene
    // is cleared without any of the five scene events.
    EXPECT_EQ(TakeEvents(), "save wait");
    EXPECT_EQ(ScreenManager::ActiveScreen(), "Home_Mobile");
    EXPECT_FALSE(Static::ActivePresent || SceneListView::ActiveScene() || GroupListView::ActiveGroup());

    Static::LoadPresentation(present);
    StepFrames(2);
    Static::LoadHomeScreen();
    // One wait for opening the presentation and one for leaving it, with no save in between.
    EXPECT_EQ(TakeEvents(), "wait wait");
}

TEST(HandOver, RunsEachActionOnceInOrder)
{
    QString ran;
    Static::RunOnPresenterStart.Add([&] { ran += 'a'; });
    Static::RunOnPresenterStart.Add([&] { ran += 'b'; });
    Static::RunOnPresenterStart.RunOnce();
    // The second run finds nothing left to do, so "ab" is not repeated.
    Static::RunOnPresenterStart.RunOnce();
    EXPECT_EQ(ran, "ab");
}

} // namespace Dravik::VelantoConnect
