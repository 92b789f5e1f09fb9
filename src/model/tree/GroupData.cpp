/*
 * Walks, copies and prunes a presentation's tree by recursion over `Groups`. The clean-ups build
 * on each other: scenes go first, then groups left without content are switched off, then
 * switched-off groups are removed. `AnyScene` and `RemoveScenes` do the searching and erasing for
 * most of them. Parent links are weak and not stored, so `LinkChildren` has to run before anything
 * that relies on `GroupDepth`.
 */
#include "model/tree/GroupData.h"

#include "model/tree/NameOrder.h"

namespace Dravik::VelantoConnect {

namespace {

template <typename Predicate>
bool AnyScene(const GroupData& group, Predicate matches)
{
    return std::ranges::any_of(group.Scenes, [&](const ScenePtr& scene) { return matches(*scene); })
           || std::ranges::any_of(group.Groups,
                                  [&](const GroupPtr& child) { return AnyScene(*child, matches); });
}

template <typename Predicate>
void RemoveScenes(GroupData& group, GroupData::SceneTest isSpared, Predicate matches)
{
    for (const GroupPtr& child : group.Groups)
        RemoveScenes(*child, isSpared, matches);
    // A null `isSpared` spares nothing, so every match goes.
    std::erase_if(group.Scenes,
                  [&](const ScenePtr& scene) { return matches(*scene) && !(isSpared && isSpared(*scene)); });
}

// Searches the whole sub-tree, so the groups above a spared scene survive along with it.
bool HoldsSpared(const GroupData& group, GroupData::SceneTest isSpared)
{
    return isSpared && AnyScene(group, isSpared);
}

bool HasNoMarker(const SceneData& scene)
{
    return scene.MapData->MapMarkers.empty();
}

/// Whether the group itself has no marker and no sub-group that is switched on.
bool ShowsNothing(const GroupData& group)
{
    // An empty `Scenes` passes this test too. A sub-group counts by its switch, not its content,
    // so callers must deal with the children first.
    return std::ranges::all_of(group.Scenes, [](const ScenePtr& scene) { return HasNoMarker(*scene); })
           && std::ranges::none_of(group.Groups, &GroupData::Active);
}

} // namespace

int GroupData::CompareTo(const GroupData& other) const
{
    return CompareNames(Name, other.Name);
}

int GroupData::GroupDepth() const
{
    // A group whose parent link is unset or expired counts as depth 0, just like the root.
    const GroupPtr parent = ParentGroup.lock();
    return IsRoot || !parent ? 0 : parent->GroupDepth() + 1;
}

void GroupData::LinkChildren()
{
    for (const ScenePtr& scene : Scenes) {
        // `weak_from_this` yields an empty link unless a `GroupPtr` already owns this group.
        scene->ParentGroup = weak_from_this();
        for (const MarkerPtr& marker : scene->MapData->MapMarkers)
            marker->ParentScene = scene;
    }
    for (const GroupPtr& child : Groups) {
        child->ParentGroup = weak_from_this();
        child->LinkChildren();
    }
}

void GroupData::FixHierarchyDepthOverflow()
{
    const GroupPtr self = shared_from_this();
    // Loops over a copy, because a child that dissolves erases itself from `Groups`. The link is
    // set before the call, since the child measures its depth through it.
    for (const GroupPtr& child : std::vector(Groups)) {
        child->ParentGroup = self;
        child->FixHierarchyDepthOverflow();
    }
    if (GroupDepth() <= MaxDepth)
        return;

    // Children are done by now, so scenes climb one level at a time: with `MaxDepth` 3, those at
    // depth 5 pass to depth 4 and then to depth 3. The parent exists, as a depth above 0 was
    // counted through it.
    const GroupPtr parent = ParentGroup.lock();
    for (const ScenePtr& scene : Scenes) {
        scene->ParentGroup = parent;
        parent->Scenes.push_back(scene);
        // `DisabledScenes` belongs to the group, so the hidden state must move along with the
        // scene.
        if (IsSceneDisabled(scene->Id))
            parent->DisableScene(scene->Id);
    }
    std::erase(parent->Groups, self);
}

void GroupData::ApplyData(const GroupData& other)
{
    JsonFields() = other.JsonFields();
}

GroupPtr GroupData::GetLinked() const
{
    auto copy = std::make_shared<GroupData>();
    copy->ApplyData(*this);
    copy->Id = 0;
    // `ApplyData` has only copied pointers, so until these loops replace them the copy shares
    // children and scenes with the original. The copied groups get no parent links here.
    for (GroupPtr& child : copy->Groups)
        child = child->GetLinked();
    for (ScenePtr& scene : copy->Scenes)
        scene = scene->GetLinked();
    return copy;
}

bool GroupData::IsSceneDisabled(int sceneId) const
{
    return std::ranges::find(DisabledScenes, sceneId) != DisabledScenes.end();
}

void GroupData::DisableScene(int sceneId)
{
    if (!IsSceneDisabled(sceneId))
        DisabledScenes.push_back(sceneId);
}

void GroupData::RenumberDisabledScene(int oldId, int newId)
{
    if (!IsSceneDisabled(oldId))
        return;
    // Call this after the scene has taken its new id, or the scene itself keeps the old one
    // listed. If two scenes had id 7 and one becomes 12, both 7 and 12 stay hidden.
    if (std::ranges::find(Scenes, oldId, &SceneData::Id) == Scenes.end())
        std::erase(DisabledScenes, oldId);
    DisableScene(newId);
}

std::vector<ScenePtr> GroupData::GetScenes() const
{
    std::vector<ScenePtr> scenes;
    GetScenes(scenes);
    return scenes;
}

void GroupData::GetScenes(std::vector<ScenePtr>& scenes) const
{
    scenes.insert(scenes.end(), Scenes.begin(), Scenes.end());
    for (const GroupPtr& child : Groups)
        child->GetScenes(scenes);
}

bool GroupData::GetAllSubscenes(std::vector<ScenePtr>& scenes) const
{
    GetScenes(scenes);
    return !scenes.empty();
}

void GroupData::GetGroups(std::vector<GroupPtr>& groups) const
{
    groups.insert(groups.end(), Groups.begin(), Groups.end());
    for (const GroupPtr& child : Groups)
        child->GetGroups(groups);
}

void GroupData::GetDFiles(std::vector<DFilePtr>& files) const
{
    for (const ScenePtr& scene : GetScenes())
        scene->GetDFiles(files);
}

bool GroupData::HasAnySubscene() const
{
    return AnyScene(*this, [](const SceneData&) { return true; });
}

bool GroupData::HasAnyLinkableScene() const
{
    return AnyScene(*this, [](const SceneData& scene) { return scene.Id != 0; });
}

bool GroupData::HasAnyConnectedScene() const
{
    return AnyScene(*this, [](const SceneData& scene) { return scene.ExtraData.IsConnected; });
}

void GroupData::DeletePointMarkers(SceneTest isSpared)
{
    for (const ScenePtr& scene : GetScenes()) {
        if (isSpared && isSpared(*scene))
            continue;
        std::erase_if(scene->MapData->MapMarkers,
                      [](const MarkerPtr& marker) { return marker->MarkerType == MarkerType::Point; });
    }
}

void GroupData::RemoveEmptyScenes(SceneTest isSpared)
{
    RemoveScenes(*this, isSpared, HasNoMarker);
}

void GroupData::DisableNonCountableScenes()
{
    std::ranges::for_each(Groups, &GroupData::DisableNonCountableScenes);
    for (const ScenePtr& scene : Scenes) {
        // One countable marker is enough to keep a scene; a scene without markers is disabled.
        if (std::ranges::any_of(scene->MapData->MapMarkers, &MapMarkerData::Countable))
            continue;
        // Unnumbered scenes all share id 0, so listing it would hide every one of them; the flag
        // marks this scene alone.
        if (scene->Id == 0)
            scene->HideOnceNumbered = true;
        else
            DisableScene(scene->Id);
    }
}

void GroupData::DisableEmptyGroups(SceneTest isSpared)
{
    // Children come first, so a chain of empty groups is switched off in one pass. Nothing here
    // switches a group on again.
    for (const GroupPtr& child : Groups)
        child->DisableEmptyGroups(isSpared);
    if (ShowsNothing(*this) && !HoldsSpared(*this, isSpared))
        Active = false;
}

void GroupData::RemoveDisabledGroups(SceneTest isSpared)
{
    // A removed group takes its whole sub-tree along, even sub-groups that are active; only the
    // remaining ones are searched further.
    std::erase_if(Groups,
                  [=](const GroupPtr& child) { return !child->Active && !HoldsSpared(*child, isSpared); });
    for (const GroupPtr& child : Groups)
        child->RemoveDisabledGroups(isSpared);
}

void GroupData::RemoveTemporaryDataSourceScenes(SceneTest isSpared)
{
    RemoveScenes(*this, isSpared,
                 [](const SceneData& scene) { return scene.ExtraData.IsDataBinded && scene.IsDataSource(); });
}

// The counterpart of `RemoveTemporaryDataSourceScenes`: between them they cover all scenes with
// `IsDataBinded`, split by `IsDataSource`.
void GroupData::RemoveBindedData(SceneTest isSpared)
{
    RemoveScenes(*this, isSpared, [](const SceneData& scene) {
        return scene.ExtraData.IsDataBinded && !scene.IsDataSource();
    });
}

void GroupData::RemoveEmptyGeneratedGroups(SceneTest isSpared, const GroupTest& isGroupSpared)
{
    for (const GroupPtr& child : Groups)
        child->RemoveEmptyGeneratedGroups(isSpared, isGroupSpared);
    std::erase_if(Groups, [&](const GroupPtr& child) {
        // One unbound scene at any depth protects the group. A group without scenes has no such
        // protection, so only `isGroupSpared` can keep it.
        const bool holdsHandMade =
            AnyScene(*child, [](const SceneData& scene) { return !scene.ExtraData.IsDataBinded; });
        return !holdsHandMade && !HoldsSpared(*child, isSpared) && !(isGroupSpared && isGroupSpared(*child))
               && (!child->Active || ShowsNothing(*child));
    });
}

// Afterwards these scenes count as hand-made: `RemoveBindedData` passes over them and
// `RemoveEmptyGeneratedGroups` keeps their group.
void GroupData::UnbindData()
{
    for (const ScenePtr& scene : Scenes)
        scene->ExtraData.IsDataBinded = false;
}

void GroupData::ClearTriangles()
{
    std::ranges::for_each(Scenes, &SceneData::ClearTriangles);
}

void GroupData::PrepareTriangles()
{
    std::ranges::for_each(Scenes, &SceneData::PrepareTriangles);
}

GroupPtr ToGroupData(const ScenePtr& scene)
{
    auto group = std::make_shared<GroupData>();
    group->Name = scene->Name;
    // The scene's `ParentGroup` is left as it was; it points to the new group only once
    // `LinkChildren` is called.
    group->Scenes = {scene};
    return group;
}

} // namespace Dravik::VelantoConnect
