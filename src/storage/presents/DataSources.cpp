/*
 * Lists the links that the data-source presentation offers, and regenerates the content that such
 * links have put into a presentation. An update first notes which groups are the user's own, then
 * removes the old generated content, walks the tree from the root running the updater on the first
 * scene of each group, and finally clears what was needed only on the way. The cached presentation
 * and the list of hand-made groups outlive a single call, so the order of these steps matters.
 */
#include "storage/presents/DataSources.h"

#include "core/state/Static.h"
#include "model/DCache.h"
#include "model/Records.h"
#include "platform/system/Log.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/SceneHiding.h"
#include "storage/editing/TreeEditing.h"
#include "storage/forms/LocalForms.h"
#include "storage/presents/PresentSync.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

namespace {

Task<> ListMyDataSources(std::vector<DataSourceType> filter, DataSourcesCallback onSuccess,
                         TextCallback onFailed)
{
    const PresentResult fetched = co_await GetPresentCoroutine(DCache::DataSourcePresentId);
    if (!fetched) {
        Invoke(onFailed, fetched.Message);
        co_return;
    }

    // The cached copy is replaced only when there is none or the fetched one has a later `Date`.
    // With equal dates the copy stays and the preparation is skipped.
    if (!DCache::DataSourcePresent || DCache::DataSourcePresent->Date < (*fetched)->Date) {
        // The edit form would hand back the outdated copy for as long as it is cached.
        DCache::DataSourcePresent = nullptr;
        // The new copy enters the cache only after its preparation succeeded, so a half-prepared
        // one is never listed from there.
        if (!co_await GetForEditCoroutine(*fetched))
            co_return;
        DCache::DataSourcePresent = *fetched;
    }
    Invoke(onSuccess, PresentToDataSources(filter, *DCache::DataSourcePresent));
}

/// The groups that held nothing generated when the last refresh began: the user's, also while they are empty.
std::vector<std::weak_ptr<const GroupData>>& HandMadeGroups()
{
    // Weak pointers, so that the list does not keep removed groups alive. An expired entry locks
    // to null and cannot match a new group that happens to get the same address.
    static std::vector<std::weak_ptr<const GroupData>> groups;
    return groups;
}

void RememberHandMadeGroups(const PresentData& present)
{
    HandMadeGroups().clear();
    for (const GroupPtr& group : present.GetGroups()) {
        // `none_of` is true for an empty list, which is how an empty group counts as the user's. A
        // single generated scene is enough to leave the group out.
        if (std::ranges::none_of(group->GetScenes(),
                                 [](const ScenePtr& scene) { return scene->ExtraData.IsDataBinded; }))
            HandMadeGroups().push_back(group);
    }
}

bool IsHandMade(const GroupData& group)
{
    return std::ranges::any_of(HandMadeGroups(), [&](const std::weak_ptr<const GroupData>& handMade) {
        return handMade.lock().get() == &group;
    });
}

QString ProgressLabel(const GroupData& group)
{
    const int depth = group.GroupDepth();
    if (depth < GroupData::MaxDepth)
        return group.Name;

    // Needs the `ParentGroup` links, which the walk sets before it enters a child. At the maximum
    // depth the label is the parent's name above the group's own; deeper down, the grandparent's
    // name and a dash precede the parent's.
    const GroupPtr parent = group.ParentGroup.lock();
    const QString label = parent->Name + '\n' + group.Name;
    return depth == GroupData::MaxDepth ? label : parent->ParentGroup.lock()->Name + " - " + label;
}

} // namespace

void GetMyDataSources(std::vector<DataSourceType> filter, DataSourcesCallback onSuccess,
                      TextCallback onFailed)
{
    DProgress::Run(ListMyDataSources(std::move(filter), std::move(onSuccess), std::move(onFailed)));
}

std::vector<DataSourcePtr> PresentToDataSources(const std::vector<DataSourceType>& filter,
                                                const PresentData& editableDataSource)
{
    std::vector<DataSourcePtr> sources;
    for (const GroupPtr& group : editableDataSource.GetGroups()) {
        // Counting tests for membership, so a kind that is listed twice in the filter does not
        // list its scenes twice.
        if (std::ranges::count(filter, group->ExtraData.DataSourceType) == 0)
            continue;
        for (const ScenePtr& scene : group->GetScenes()) {
            sources.push_back(std::make_shared<DataSource>(DataSource{
                .Name = scene->Name,
                .Type = group->ExtraData.DataSourceType,
                .PresentId = editableDataSource.Id,
                .GroupId = group->ExtraData.UniqueId,
                .SceneId = scene->Id,
            }));
        }
    }
    return sources;
}

Task<> UpdateDataSources(ScenePtr scene, DataSourceUpdater updater)
{
    if (!scene->IsDataSource()) {
        Log::Info("Not a data source: " + scene->Name);
        co_return;
    }
    // The scenes between two links of a chain are gone when the update ends, and need no id.
    const bool isTemporary = scene->Id == 0 && scene->ExtraData.IsDataBinded;
    // A scene whose parent link is not set is updated without being hidden.
    if (const GroupPtr group = scene->ParentGroup.lock(); group && !isTemporary)
        co_await HideScene(group, scene);

    const DataSourcePtr source = scene->GetDataSources().front();
    // The updater relies on `ParentScene`, so it has to be set before the call.
    source->ParentScene = scene;
    co_await updater(source);
}

Task<> UpdateDataSources(GroupPtr group, DataSourceUpdater updater)
{
    DProgress::SetInfo(ProgressLabel(*group));
    // Another user's scene in first place is skipped, but the walk still goes on into the child
    // groups.
    if (!group->Scenes.empty() && IsOwned(*group->Scenes.front())) {
        // The overload for scenes looks up the parent to hide the scene in it, so the link is set
        // first.
        group->Scenes.front()->ParentGroup = group;
        co_await UpdateDataSources(group->Scenes.front(), updater);
    }
    // Goes by index and reads the size anew in each round, because an updater may add groups to
    // this list while it is awaited. That would invalidate an iterator, and groups appended here
    // get their turn as well.
    for (std::size_t index = 0; index < group->Groups.size(); ++index) {
        group->Groups[index]->ParentGroup = group;
        co_await UpdateDataSources(group->Groups[index], updater);
    }
}

void RemoveLeftoversOfUpdate(const PresentData& present)
{
    // The temporary scenes go first, so that a group that held nothing else is already empty when
    // the second call looks at it.
    present.RootGroup->RemoveTemporaryDataSourceScenes(IsForeign);
    present.RootGroup->RemoveEmptyGeneratedGroups(IsForeign, IsHandMade);
}

Task<> UpdateDataSourcesCoroutine(PresentPtr present, DataSourceUpdater updater)
{
    // Must run before the removals below: a group stripped of its generated scenes would look
    // empty and pass for hand-made, so that its leftovers would stay.
    RememberHandMadeGroups(*present);
    const GroupPtr root = present->RootGroup;
    root->RemoveTemporaryDataSourceScenes(IsForeign);
    root->RemoveBindedData(IsForeign);
    co_await UpdateDataSources(root, updater);
    RemoveLeftoversOfUpdate(*present);

    Save(present, true);
    DProgress::End();
    Static::LoadEditor(Static::ActivePresent);
}

void UpdateDataSources(PresentPtr present, DataSourceUpdater updater)
{
    DProgress::Run(UpdateDataSourcesCoroutine(std::move(present), std::move(updater)));
}

} // namespace Dravik::VelantoConnect
