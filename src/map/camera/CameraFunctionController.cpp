/*
 * Scene events choose the scene to watch and clear the remembered count, and each late update
 * compares counts.
 */
#include "map/camera/CameraFunctionController.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "model/Records.h"

namespace Dravik::VelantoConnect {

CameraFunctionController::CameraFunctionController()
{
    EventManager::OnSceneChangeStarted.Attach(this, [this] { m_markerCount.reset(); });
    EventManager::OnSceneChangeEnded.Attach(this, [this] { m_watchedScene = SceneListView::ActiveScene(); });
}

void CameraFunctionController::LateUpdate()
{
    const ScenePtr scene = m_watchedScene.lock();
    if (!scene)
        return;

    const int count = int(scene->MapData->MapMarkers.size());
    // The new count is stored before the comparison: with none stored, 5 meets itself and nothing
    // is raised, while 6 after 5 raises 6.
    if (std::exchange(m_markerCount, count).value_or(count) != count)
        EventManager::OnMapMarkerCountChanged.Raise(count);
}

} // namespace Dravik::VelantoConnect
