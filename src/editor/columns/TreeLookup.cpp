/*
 * Tells whether a group or scene still hangs in the open presentation, by climbing from parent to
 * parent up to the root group, and refreshes the scene sequence.
 */
#include "editor/columns/TreeLookup.h"

#include "core/scenes/GroupListView.h"
#include "core/state/Static.h"
#include "model/Records.h"

namespace Dravik::VelantoConnect {

bool IsInOpenTree(const GroupPtr& group)
{
    if (!group || !Static::ActivePresent)
        return false;
    if (group == Static::ActivePresent->RootGroup)
        return true;
    const GroupPtr parent = group->ParentGroup.lock();
    // A group taken out of the tree can still point to its parent, so the parent's list has to
    // contain it too. Without a parent the first test is false and the list is not touched.
    return IsInOpenTree(parent) && std::ranges::count(parent->Groups, group) > 0;
}

bool IsInOpenTree(const ScenePtr& scene)
{
    const GroupPtr group = scene ? scene->ParentGroup.lock() : nullptr;
    return IsInOpenTree(group) && std::ranges::count(group->Scenes, scene) > 0;
}

bool IsDataSourceOpen()
{
    return Static::ActivePresent && Static::ActivePresent->IsDataSource();
}

void RebuildSequence(const ScenePtr& scene)
{
    GroupListView* groups = GroupListView::Instance();
    if (!groups)
        return;
    groups->RefreshSequence();
    if (scene)
        groups->UpdateSceneIndexFor(scene);
}

} // namespace Dravik::VelantoConnect
