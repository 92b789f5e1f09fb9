/*
 * Disables a scene in a group by its id, or flags the scene while it has none.
 */
#include "storage/editing/SceneHiding.h"

#include "model/Records.h"
#include "storage/editing/Unlinking.h"

namespace Dravik::VelantoConnect {

Task<bool> HideScene(GroupPtr group, ScenePtr scene)
{
    const bool hasId = co_await RequestSceneId(scene);
    // Success also clears the flag of an earlier failure.
    scene->HideOnceNumbered = !hasId;
    if (hasId)
        group->DisableScene(scene->Id);
    co_return hasId;
}

} // namespace Dravik::VelantoConnect
