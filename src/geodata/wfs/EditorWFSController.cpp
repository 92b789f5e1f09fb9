/*
 * Keeps the map preview of the active scene's WFS layer up to date. Scene changes go through
 * onRefresh, which picks the setting to preview and clears the pins of the one before; camera
 * moves only restart the timer. Both end in TryGetWfsPreview, which starts ShowPreview after the
 * delay.
 */
#include "geodata/wfs/EditorWFSController.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "geodata/wfs/WfsPreview.h"
#include "geodata/wfs/WfsServiceConnector.h"
#include "map/camera/EditorCamera.h"
#include "storage/editing/Permissions.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double PreviewDelaySeconds = 0.5;

} // namespace

EditorWFSController::EditorWFSController(QObject* parent)
    : Behaviour(parent)
{
    EventManager::OnSceneChanged.Attach(this, &EditorWFSController::onRefresh);
}

void EditorWFSController::Start()
{
    if (EditorCamera* camera = EditorCamera::Instance())
        camera->OnViewMoved.Attach(this, &EditorWFSController::TryGetWfsPreview);
    // A scene may already be open by now, and its change event would not come again.
    onRefresh();
}

void EditorWFSController::onRefresh()
{
    // An answer that is still on its way belongs to the scene before.
    Tasks().StopAll();
    const ScenePtr& scene = SceneListView::ActiveScene();
    const bool canPreview = scene && Static::ActivePresent && Static::ActivePresent->IsDataSource()
                            && !scene->ExtraData.WfsSetting->Url.isEmpty();
    const WfsSettingPtr setting = canPreview ? scene->ExtraData.WfsSetting : nullptr;
    // Pins are removed only when the setting changes; a refresh of the same one keeps them until
    // new ones arrive.
    if (const WfsSettingPtr previous = std::exchange(m_wfsSetting, setting); previous && previous != setting)
        RemovePreview(*previous);
    TryGetWfsPreview();
}

void EditorWFSController::TryGetWfsPreview()
{
    // Moves at 0, 0.3 and 0.6 seconds lead to one request, at 1.1.
    m_timer.Stop();
    if (m_wfsSetting)
        m_timer = Tasks().RunAfter(PreviewDelaySeconds, [this] { Tasks().Run(ShowPreview(m_wfsSetting)); });
}

void EditorWFSController::OnClicked_ConnectWFS()
{
    if (const ScenePtr scene = SceneListView::ActiveScene(); scene && TryToEdit(*scene))
        WfsServiceConnector::Show(scene, Refresh);
}

} // namespace Dravik::VelantoConnect
