/*
 * Gives the editing commands the open scene or presentation together with the check of the user's
 * rights. The two getters go through TryToEdit, while OwnsActiveScene only asks about ownership.
 * Saving the scene and dropping the cached map check no right here and do nothing when nothing is
 * open.
 */
#include "editor/commands/EditRights.h"

#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "model/Records.h"
#include "storage/editing/MarkerEditing.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"

namespace Dravik::VelantoConnect {

ScenePtr SceneToEdit()
{
    const ScenePtr& scene = SceneListView::ActiveScene();
    return scene && TryToEdit(*scene) ? scene : nullptr;
}

PresentPtr PresentToEdit()
{
    const PresentPtr& present = Static::ActivePresent;
    return present && TryToEdit(*present) ? present : nullptr;
}

bool OwnsActiveScene()
{
    const ScenePtr& scene = SceneListView::ActiveScene();
    return scene && IsOwned(*scene);
}

void SaveActiveScene()
{
    if (const ScenePtr scene = SceneListView::ActiveScene())
        Save(scene);
}

void DropCachedMap()
{
    if (Static::ActivePresent)
        MarkerEditingEvents::OnCachedTilesOutdated.Raise(Static::ActivePresent->Id);
}

} // namespace Dravik::VelantoConnect
