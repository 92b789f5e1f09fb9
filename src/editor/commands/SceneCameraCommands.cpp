/*
 * Moves the editor camera to the view of the open scene and changes that view. A scene's
 * ForcedCamera holds both the mode and the view: zero means automatic, anything else is the stored
 * pose. Changes to it go through StoreCamera, which saves them and emits the signal that the QML
 * properties listen to. The start camera of the presentation is stored apart from this, after a
 * question.
 */
#include "editor/commands/SceneCameraCommands.h"

#include "core/clipboard/Clipboard.h"
#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "editor/mapping/EditorHaritaModuluAraclari.h"
#include "map/camera/EditorCamera.h"
#include "map/camera/ScenePose.h"
#include "model/DCache.h"
#include "model/Records.h"
#include "model/tree/CameraData.h"
#include "storage/editing/TreeEditing.h"
#include "ui/Araclar.h"
#include "ui/registry/RuntimeAssets.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float AutoCameraToastSeconds = 3;

void StoreStartCamera()
{
    // Runs after the user has answered the question, so the presentation and the camera are
    // checked at that moment and not when the question was asked.
    if (!Static::ActivePresent || !EditorCamera::Instance())
        return;
    Static::ActivePresent->StartCam = EditorCamera::Instance()->GetCameraTransform();
    DropCachedMap();
    Save(Static::ActivePresent, true);
    Araclar::uyariPenceresi(STR::CameraPositionSaved());
}

} // namespace

SceneCameraCommands::SceneCameraCommands()
{
    EventManager::OnMapMarkerCountChanged.Attach(this, &SceneCameraCommands::OnMapMarkerCountChanged);
}

bool SceneCameraCommands::IsShown() const
{
    return SceneListView::ActiveScene() != nullptr;
}

bool SceneCameraCommands::IsAutomatic() const
{
    // Without an open scene this is false, and MapData is not touched.
    return IsShown() && SceneListView::ActiveScene()->MapData->ForcedCamera.IsZero();
}

void SceneCameraCommands::ShowScene()
{
    // Emitted before the check for a scene, so that the bound properties also change when the last
    // scene is closed.
    emit changed();
    const ScenePtr scene = SceneListView::ActiveScene();
    if (!scene)
        return;
    if (!DCache::FromPreviewReturn.IsZero()) {
        // Back at the scene that the preview started from, the camera returns to where it was by itself.
        if (DCache::FromPreviewScene.lock() == scene)
            return;
        // The preview was left at another scene, to which that view does not belong.
        DCache::ResetEditorCaches();
    }

    // An automatic scene without coordinates has nothing to frame and takes the other branch.
    if (IsAutomatic() && EditorHaritaModuluAraclari::HasCoordinates(*scene))
        EditorCamera::Instance()->MoveToMapMarkers(scene->MapData->MapMarkers, false);
    else
        OnClicked_GotoSceneCamera();
}

bool SceneCameraCommands::OnClicked_UseAutoSceneCamera()
{
    const ScenePtr scene = SceneToEdit();
    if (!scene)
        return false;
    // Automatic mode frames the markers, so it is refused for a scene in which none has a
    // coordinate.
    if (!EditorHaritaModuluAraclari::HasCoordinates(*scene)) {
        Araclar::uyariPenceresi(STR::CannotUseAutoCamera());
        return false;
    }
    // The empty braces are the zero pose, which stands for automatic.
    StoreCamera({});
    return true;
}

bool SceneCameraCommands::OnClicked_UseCustomSceneCamera()
{
    if (!SceneToEdit())
        return false;
    StoreCamera(EditorCamera::Instance()->GetCameraTransform());
    return true;
}

void SceneCameraCommands::OnClicked_CameraControlToggle(bool isAutomatic)
{
    if (isAutomatic)
        OnClicked_UseAutoSceneCamera();
    else
        OnClicked_UseCustomSceneCamera();
}

void SceneCameraCommands::OnClicked_CameraPositionSet() const
{
    Popup::New()
        .Text(STR::CustomSceneCameraSet())
        .Background(Popup::SuccessColor)
        .Icon(RuntimeAssets::Success)
        .Pop();
}

void SceneCameraCommands::takeView()
{
    Guarded([this] {
        // The toast appears only if the view was really stored.
        if (OnClicked_UseCustomSceneCamera())
            OnClicked_CameraPositionSet();
    });
}

void SceneCameraCommands::OnClicked_CopyCamera() const
{
    const ScenePtr scene = SceneListView::ActiveScene();
    if (!scene)
        return;
    // Copies the view that belongs to the scene, not the one the user has moved to. Nothing is
    // changed, so an open scene is enough and the right to edit is not asked.
    Clipboard::Copy(CameraData{GetCameraTransformForScene(*scene)});
    // Nothing else on the screen changes, so the user is told that it worked.
    Popup::Done(STR::Copied());
}

void SceneCameraCommands::OnClicked_PasteCamera()
{
    // The clipboard is read only if the scene may be edited; without a camera on it the result is
    // null and nothing happens.
    const auto camera = SceneToEdit() ? Clipboard::TryPaste<CameraData>() : nullptr;
    if (!camera)
        return;
    StoreCamera(camera->Position);
    // Reads the pose back from the scene, so it has to come after the storing.
    OnClicked_GotoSceneCamera();
}

void SceneCameraCommands::OnClicked_GotoSceneCamera() const
{
    if (const ScenePtr scene = SceneListView::ActiveScene())
        EditorCamera::Instance()->MoveToTarget(GetCameraTransformForScene(*scene), false);
}

void SceneCameraCommands::SetStartCamera() const
{
    if (PresentToEdit())
        Araclar::onayPenceresi(STR::AskUserIfWantsToSetStartCamera(), StoreStartCamera);
}

void SceneCameraCommands::OnMapMarkerCountChanged(int count)
{
    // At count 0 there is nothing left to frame, so an automatic scene keeps the present view as
    // its own. At count 1 a stored view gives way to the automatic one. Each toast depends on the
    // change having succeeded, and other counts do nothing.
    if (count == 0 && IsAutomatic() && OnClicked_UseCustomSceneCamera())
        Popup::Pop(STR::AutoCameraDisabled(), Popup::ErrorColor, AutoCameraToastSeconds);
    else if (count == 1 && !IsAutomatic() && OnClicked_UseAutoSceneCamera())
        Popup::Pop(STR::AutoCameraEnabled(), Popup::SuccessColor, AutoCameraToastSeconds);
}

void SceneCameraCommands::StoreCamera(Vector3 pose)
{
    // Callers have made sure that a scene is open. The pose is set first, because the save and the
    // listeners of the signal, who read IsAutomatic, must find the new value.
    SceneListView::ActiveScene()->MapData->ForcedCamera = pose;
    DropCachedMap();
    SaveActiveScene();
    emit changed();
}

} // namespace Dravik::VelantoConnect
