/*
 * Checks how presentations are stored, copied, tidied and upgraded from an older format. Small
 * trees of groups and scenes are built by hand, then sent through JSON or changed by one
 * operation, and the outcome is read from names, ids and pointers. Comparing pointers tells shared
 * data from copies, which equal values alone would not. The tidying tests rely on groups being
 * listed level by level, without the root.
 */
#include "model/Records.h"
#include "model/legacy/Version1.h"
#include "model/web/Holders.h"
#include "support/TestEnvironment.h"

namespace Dravik::VelantoConnect {

namespace {

// The returned pointer is the very object that the group holds, so later changes reach the tree.
// The scene's own link to its parent is not set here.
ScenePtr AddScene(const GroupPtr& group, int id, bool isGenerated = false, bool hasMarker = false)
{
    const ScenePtr scene = group->Scenes.emplace_back(std::make_shared<SceneData>());
    scene->Id = id;
    scene->ExtraData.IsDataBinded = isGenerated;
    if (hasMarker)
        scene->MapData->MapMarkers.push_back(std::make_shared<MapMarkerData>());
    return scene;
}

// Links both ways: the parent lists the group, and the group knows its parent. Calls can be nested
// to build a branch from the top down, each returning the group it added.
GroupPtr AddGroup(const GroupPtr& parent, const QString& name)
{
    const GroupPtr group = parent->Groups.emplace_back(std::make_shared<GroupData>());
    group->Name = name;
    group->ParentGroup = parent;
    return group;
}

QString GroupNames(const PresentData& present)
{
    QStringList names;
    for (const GroupPtr& group : present.GetGroups())
        names << group->Name;
    return names.join(' ');
}

TEST(Records, RoundTripWithExactDatesAndWithoutRuntimeState)
{
    PresentData present;
    // Too large for a double to hold exactly: at this size doubles lie 16 apart, so the final 1
    // would vanish if the date passed through one.
    present.Date = 133'500'000'000'000'001;
    present.SharedUsers = {4};
    const ScenePtr scene = AddScene(AddGroup(present.RootGroup, "Güney"), 7, false, true);
    scene->MapData->MapMarkers[0]->Countable = true;
    scene->AddDataSource(std::make_shared<DataSource>());
    scene->GetDataSources()[0]->ActiveTextFilters.emplace_back(std::make_shared<TextFilter>())->Values = {
        "a"};

    const QByteArray text = Json::ToText(present);
    const auto read = Json::FromText<PresentPtr>(text);

    // Writing again what was read shows that nothing in the text was lost. It cannot show what was
    // never written, hence the separate checks of the filter and of the members that must stay
    // out.
    EXPECT_EQ(Json::ToText(read), text);
    EXPECT_EQ(read->Date, present.Date);
    EXPECT_TRUE(read->GetScenes()[0]->IsFiltered());
    EXPECT_FALSE(text.contains("Countable") || text.contains("SharedUsers"));
}

TEST(Records, MissingAndNullMembersKeepTheirDefaults)
{
    // Covers a null at the top, an empty object, and a null inside a list element. The two null
    // images must still come out as objects that can be asked whether they are valid.
    const auto present =
        Json::FromText<PresentPtr>(R"({"Logo": null, "Properties": {}, "POIs": [{"Icon": null}]})");
    EXPECT_EQ(present->Properties.CameraSpeed, 5);
    EXPECT_FALSE(present->Logo->IsValid());
    EXPECT_FALSE(present->POIs[0].Icon->IsValid());
    EXPECT_FALSE(present->Equals(*present));

    EXPECT_EQ(DeserializeList<int>(SerializeList(std::vector{3, 7})), (std::vector{3, 7}));
    EXPECT_EQ(DeserializeObject<PresentProperties>("").MapType, -1);
    EXPECT_THROW(DeserializeObject<Vector3>("{"), JsonError);
}

TEST(Records, ALinkedSceneSharesItsMapAndARenewedOneDoesNot)
{
    // The group is a temporary; the returned pointer keeps the scene alive after it.
    const ScenePtr scene = AddScene(std::make_shared<GroupData>(), 7, true, true);
    scene->Medias.emplace_back(std::make_shared<MediaBoxData>())->Id = 120;

    const ScenePtr linked = scene->GetLinked();
    // The same object, not an equal one: a change to the map of either scene shows in both.
    EXPECT_EQ(linked->MapData, scene->MapData);
    EXPECT_EQ(linked->Medias[0]->Id, 120);
    EXPECT_TRUE(linked->ExtraData.IsConnected && !linked->ExtraData.IsDataBinded);

    // Renewing cuts the link: the markers are equal but separate objects, the media box gives up
    // its id 120 for 0, and the scene no longer counts as connected.
    const ScenePtr renewed = linked->GetRenewed(8, 2);
    EXPECT_NE(renewed->MapData->MapMarkers[0], scene->MapData->MapMarkers[0]);
    EXPECT_TRUE(renewed->MapData->MapMarkers[0]->Equals(*scene->MapData->MapMarkers[0]));
    EXPECT_EQ(renewed->Medias[0]->Id, 0);
    EXPECT_FALSE(renewed->ExtraData.IsConnected);
}

TEST(GroupTree, DissolvesGroupsBelowTheThirdLevelInOrder)
{
    PresentData present;
    // A, B and C fill the three allowed levels, so D on the fourth and E on the fifth must go.
    const GroupPtr moved = AddGroup(AddGroup(AddGroup(present.RootGroup, "A"), "B"), "C");
    const GroupPtr fourth = AddGroup(moved, "D");
    AddScene(moved, 1);
    AddScene(fourth, 2);
    AddScene(AddGroup(fourth, "E"), 3);

    moved->FixHierarchyDepthOverflow();

    EXPECT_EQ(GroupNames(present), "A B C");
    // The scenes of D and E join C's own in the order 1, 2, 3. The last one's parent must be C as
    // well, or it would still point to a group that is gone.
    ASSERT_EQ(moved->Scenes.size(), 3u);
    EXPECT_EQ(moved->Scenes[2]->Id, 3);
    EXPECT_EQ(moved->Scenes[2]->ParentGroup.lock(), moved);
}

TEST(GroupTree, OnlyTheExplicitCleanUpRemovesHandMadeGroups)
{
    PresentData present;
    // Four cases: a group whose only scene lies deeper and has neither a marker nor generated
    // data, one switched off by hand, one with a generated scene, and a branch without scenes.
    AddScene(AddGroup(AddGroup(present.RootGroup, "pictures"), "inner"), 1);
    const GroupPtr switchedOff = AddGroup(present.RootGroup, "off");
    switchedOff->Active = false;
    AddScene(switchedOff, 2, false, true);
    AddScene(AddGroup(present.RootGroup, "generated"), 3, true, true);
    AddGroup(AddGroup(present.RootGroup, "leftover"), "empty");

    // Only the branch without any scene goes. The group that was switched off stays, and
    // "pictures" is not switched off in passing.
    present.RootGroup->RemoveEmptyGeneratedGroups();
    EXPECT_EQ(GroupNames(present), "pictures off generated inner");
    EXPECT_TRUE(present.RootGroup->Groups[0]->Active);

    // The order matters: the first call switches off what counts as empty, and the second removes
    // what is switched off. "off" goes too, although its scene has a marker.
    present.RootGroup->DisableEmptyGroups();
    present.RootGroup->RemoveDisabledGroups();
    EXPECT_EQ(GroupNames(present), "generated");
}

TEST(Version1, UpgradeKeepsMarkersMediaAndDescriptions)
{
    const PresentPtr present =
        Json::FromText<Version::Version1::PresentationData>(R"({"RootGroup": {"Scenes": [{
        "ForcedCamera": {"y": 9}, "MapMarkers": [{"MarkerType": 5, "PathPoints": [{"Name": "stop"}]}],
        "Medias": [{"AnimationType": 4,
                    "MediaDatas": [{"FileName": "a.JPG", "Description": "d", "RawData": "QQ=="}]}]}]}})")
            .Upgrade(3);

    // Throws when the upgrade has dropped a list element, so the test fails there instead of
    // reading past the end.
    const ScenePtr scene = present->GetScenes().at(0);
    const DFilePtr file = scene->Medias.at(0)->MediaDatas.at(0);
    EXPECT_EQ(scene->MapData->ForcedCamera.y, 9);
    EXPECT_EQ(scene->MapData->MapMarkers.at(0)->PathPoints.at(0).Name, "stop");
    EXPECT_EQ(scene->Medias[0]->Properties.AnimationType, MediaAnimationType::Scale);
    // The format comes from the file name's ending, whatever its case. The raw data is handed on
    // as the text it was.
    EXPECT_EQ(file->Format, FileFormat::jpg);
    EXPECT_EQ(file->Description, "d");
    EXPECT_EQ(file->ExportedString, "QQ==");
}

} // namespace

} // namespace Dravik::VelantoConnect
