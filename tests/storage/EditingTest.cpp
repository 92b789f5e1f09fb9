/*
 * Exercises the editing rules on a presentation in memory: selecting and deleting markers,
 * deleting scenes, ownership, and refreshing scenes that come from data sources. The fixture
 * builds one presentation with one group and one scene and makes it Static::ActivePresent.
 * Selection is kept twice, in lists and in each marker's Selected flag, and the tests compare
 * both. For a refresh, UpdateDataSourcesCoroutine gets the Generate function below, which creates
 * scenes without a server.
 */
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "model/Records.h"
#include "storage/editing/MarkerEditing.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "storage/presents/DataSources.h"
#include "support/TestEnvironment.h"

namespace Dravik::VelantoConnect {

namespace {

// The parent only serves to tell paths apart, so a bare QObject is enough; it has to outlive the
// use of the marker.
MarkerPtr MakeMarker(MarkerType type, QObject* path = nullptr)
{
    const auto marker = std::make_shared<MapMarkerData>();
    marker->MarkerType = type;
    marker->ParentMapMarker = path;
    return marker;
}

class Editing : public testing::Test
{
protected:
    void SetUp() override
    {
        Static::ActivePresent = m_present;
        m_present->Id = 1;
        m_present->RootGroup->Groups = {m_group};
        // Sets the links from children to parents, without which Generate could not reach the
        // scene's group.
        m_present->RootGroup->LinkChildren();
    }

    PresentPtr m_present = std::make_shared<PresentData>();
    ScenePtr m_scene = std::make_shared<SceneData>(SceneData{.Id = 10});
    // Built from m_scene, so it has to stay declared after it: members are initialised in the
    // order of declaration.
    GroupPtr m_group = ToGroupData(m_scene);
};

TEST_F(Editing, OnlyOneKindOfMarkerAndTheStopsOfOnePathAreSelected)
{
    QObject firstPath;
    QObject secondPath;
    const MarkerPtr point = MakeMarker(MarkerType::Point);
    const MarkerPtr polygon = MakeMarker(MarkerType::Polygon);
    const MarkerPtr stop = MakeMarker(MarkerType::PathPoint, &firstPath);
    const MarkerPtr neighbour = MakeMarker(MarkerType::PathPoint, &firstPath);
    const MarkerPtr stranger = MakeMarker(MarkerType::PathPoint, &secondPath);

    // A point and a polygon may be selected together, and selecting the point again neither adds
    // it twice nor moves it.
    std::ranges::for_each(std::vector{point, polygon, point}, Select);
    EXPECT_EQ(Static::ActiveMapMarkerSelections(), (std::vector{point, polygon}));

    // The first stop ends the selection of map markers. "stop" then belongs to another path than
    // "stranger" and replaces it, while "neighbour" shares its path and joins.
    std::ranges::for_each(std::vector{stranger, stop, neighbour}, Select);
    EXPECT_EQ(Static::ActivePathPointSelections(), (std::vector{stop, neighbour}));
    EXPECT_FALSE(point->Selected || stranger->Selected);

    Select(MakeMarker(MarkerType::POI));
    EXPECT_TRUE(Static::ActivePathPointSelections().empty());
}

TEST_F(Editing, DeselectingSomeKeepsTheRestInOrder)
{
    std::vector<MarkerPtr> points(4);
    std::ranges::generate(points, [] { return MakeMarker(MarkerType::Point); });
    std::ranges::for_each(points, Select);

    // Given out of order and with a marker that was not selected: from 0, 1, 2, 3 the markers 1
    // and 3 remain, in that order.
    Deselect({points[2], points[0], MakeMarker(MarkerType::POI)});

    EXPECT_EQ(SelectedMarkers(), (std::vector{points[1], points[3]}));
    EXPECT_EQ(std::ranges::count(points, true, &MapMarkerData::Selected), 2);
}

TEST_F(Editing, DeletingADuplicateLeavesItsSource)
{
    const MarkerPtr source = MakeMarker(MarkerType::Point);
    // The copy has the same content as its source, so the deletion has to tell the two apart by
    // something other than what they show.
    const MarkerPtr duplicate = source->GetNew();
    m_scene->MapData->MapMarkers = {source, duplicate};
    Select(duplicate);

    RemoveMapMarkers(m_scene, Static::ActiveMapMarkerSelections());

    EXPECT_EQ(m_scene->MapData->MapMarkers, std::vector{source});
    EXPECT_TRUE(m_present->IsChanged);
}

TEST_F(Editing, DeletingADataSourceSceneKeepsWhatItGenerated)
{
    const ScenePtr generated = m_group->Scenes.emplace_back(std::make_shared<SceneData>());
    generated->ExtraData.IsDataBinded = true;
    m_scene->AddDataSource(std::make_shared<DataSource>());
    // Puts the scene's id on the group's list of hidden scenes, so the deletion has to clear that
    // entry as well.
    m_group->DisableScene(m_scene->Id);

    Delete(m_scene);

    EXPECT_EQ(m_group->Scenes, std::vector{generated});
    EXPECT_TRUE(m_group->DisabledScenes.empty());
    // With its source gone the scene stays as an ordinary one, no longer marked as generated.
    EXPECT_FALSE(generated->ExtraData.IsDataBinded);
}

TEST_F(Editing, ASceneIsEditableOnlyWhenItAndThePresentationAreOwned)
{
    EXPECT_TRUE(TryToEdit(*m_scene));
    EXPECT_FALSE(TryToEdit(SceneData{.UserId = 9}));
    m_present->UserId = 9;
    // The scene is still the user's own; the foreign presentation around it is enough to refuse.
    EXPECT_FALSE(TryToEdit(*m_scene));
}

/// A link that others follow makes a group for them; the last one makes a scene with a marker.
Task<> Generate(DataSourcePtr source)
{
    const ScenePtr consumer = source->ParentScene.lock();
    const ScenePtr scene = ToSceneData(MakeMarker(MarkerType::Polygon), 0);
    scene->Name = source->Name;
    scene->ExtraData.IsDataBinded = true;
    // Hands on all links but the one just followed: from "districts, schools" the new scene gets
    // "schools", and the scene made from that gets none. The consumer needs at least one link,
    // which the source itself is.
    scene->GetDataSources().assign(consumer->GetDataSources().begin() + 1, consumer->GetDataSources().end());
    if (scene->IsDataSource())
        consumer->ParentGroup.lock()->Groups.push_back(ToGroupData(scene));
    else
        consumer->ParentGroup.lock()->Scenes.push_back(scene);
    co_return;
}

TEST_F(Editing, ARefreshFollowsTheChainOfLinksAndReplacesItsEarlierResult)
{
    for (const char* name : {"districts", "schools"})
        m_scene->AddDataSource(std::make_shared<DataSource>(DataSource{.Name = name}));

    // The second pass has to remove the result of the first, or the counts below would double.
    for (int refresh = 0; refresh < 2; ++refresh)
        Testing::RunTask(UpdateDataSourcesCoroutine(m_present, Generate));

    // "districts" makes a group whose scene still has a link; following it puts "schools" beside
    // that scene. Only "schools" remains in the group, while the user's own scene 10 stays and is
    // hidden, once despite two refreshes.
    ASSERT_EQ(m_group->Groups.size(), 1u);
    ASSERT_EQ(m_group->Groups[0]->Scenes.size(), 1u);
    EXPECT_EQ(m_group->Groups[0]->Scenes[0]->Name, "schools");
    EXPECT_EQ(m_group->DisabledScenes, std::vector{10});
    EXPECT_TRUE(m_present->IsChanged);
}

TEST_F(Editing, ARefreshLeavesTheUsersGroupsAloneAlsoWhenTheyAreEmpty)
{
    m_scene->AddDataSource(std::make_shared<DataSource>(DataSource{.Name = "districts"}));
    auto& groups = m_present->RootGroup->Groups;
    // An empty group of the user looks much like a leftover of an earlier refresh, and so does the
    // switched-off one with an empty group inside; both have to survive.
    const GroupPtr planned = groups.emplace_back(std::make_shared<GroupData>());
    const GroupPtr switchedOff = groups.emplace_back(std::make_shared<GroupData>());
    switchedOff->Active = false;
    const GroupPtr inner = switchedOff->Groups.emplace_back(std::make_shared<GroupData>());

    for (int refresh = 0; refresh < 2; ++refresh)
        Testing::RunTask(UpdateDataSourcesCoroutine(m_present, Generate));

    EXPECT_EQ(groups, (std::vector{m_group, planned, switchedOff}));
    EXPECT_EQ(switchedOff->Groups, std::vector{inner});
    // The source scene and one generated scene, not one more for each refresh.
    ASSERT_EQ(m_group->Scenes.size(), 2u);
    EXPECT_EQ(m_group->Scenes[1]->Name, "districts");
}

} // namespace

} // namespace Dravik::VelantoConnect
