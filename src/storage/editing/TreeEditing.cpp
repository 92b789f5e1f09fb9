/*
 * Notes edits in memory and takes groups and scenes out of the tree. The overloads for groups and
 * scenes both lead to the active presentation, whichever tree their argument belongs to, and the
 * deletions end in them.
 */
#include "storage/editing/TreeEditing.h"

#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "model/DCache.h"
#include "model/Records.h"

namespace Dravik::VelantoConnect {

void Save(const PresentPtr& present, bool isChanged)
{
    if (!present || present->Id == 0)
        return;

    if (present->IsDataSource())
        DCache::DataSourcePresent = present;
    present->IsChanged |= isChanged;
    // Grows by one for each edit, while a call with false adds nothing but still raises the event
    // for the active presentation.
    present->EditCount += isChanged;
    if (present == Static::ActivePresent)
        EventManager::OnPresentSaveRequired.Raise();
}

void Save(const GroupPtr&)
{
    Save(Static::ActivePresent, true);
}

void Save(const ScenePtr& scene)
{
    Save(scene->ParentGroup.lock());
}

void Delete(GroupPtr group, bool save)
{
    if (!save)
        return;

    const GroupPtr parent = group->ParentGroup.lock();
    if (parent)
        std::erase(parent->Groups, group);
    Save(parent);
}

void Delete(ScenePtr scene)
{
    const GroupPtr group = scene->ParentGroup.lock();
    if (!group)
        return;

    // The group hides scenes by id, so the id has to leave that list along with the scene.
    std::erase(group->DisabledScenes, scene->Id);
    std::erase(group->Scenes, scene);
    if (scene->IsDataSource())
        group->UnbindData();
    Save(group);
}

} // namespace Dravik::VelantoConnect
