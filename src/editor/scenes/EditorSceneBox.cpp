/*
 * Works out a scene row's signs from its scene and carries out the commands of its menu. The signs
 * are computed at each call, so the row holds no copy that could go stale. Commands that wait for
 * a dialog or the server keep the scene and not the row, and look the row up again through
 * LinkedView when they resume. Moving, unlinking, deleting and hiding first ask PresentToEdit for
 * the right to edit.
 */
#include "editor/scenes/EditorSceneBox.h"

#include "core/clipboard/Clipboard.h"
#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "editor/columns/TreeLookup.h"
#include "editor/commands/EditRights.h"
#include "editor/properties/SceneAnimationWindow.h"
#include "editor/properties/SceneTexts.h"
#include "editor/scenes/EditorSceneListView.h"
#include "editor/scenes/SceneContextMenu.h"
#include "editor/scenes/ScenePasting.h"
#include "model/Records.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/SceneHiding.h"
#include "storage/editing/TreeEditing.h"
#include "storage/editing/Unlinking.h"
#include "ui/Araclar.h"
#include "ui/progress/DProgress.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float SceneIdToastSeconds = 3;

// A row can be gone by the time a dialog or the server answers, so these take the scene.

void Confirmed_DeleteScene(const ScenePtr& scene)
{
    // The tree may have changed while the question was open; a scene that is no longer in it is
    // left alone.
    if (!IsInOpenTree(scene))
        return;
    // Deselected before its row and the scene itself go, so that no view goes on showing a deleted
    // scene as the active one.
    if (scene == SceneListView::ActiveScene())
        SceneListView::SetActiveScene(nullptr);
    if (auto* row = LinkedView<SceneBox>(scene->SceneBox))
        row->List()->RemoveSceneBox(row);
    Delete(scene);
    RebuildSequence();
}

// Takes the pointer by value: the coroutine outlives the caller's expression while it waits, and a
// reference could dangle.
Task<> UnlinkScene(ScenePtr scene)
{
    if (!co_await UnlinkCoroutine(scene)) {
        Log::Error("Sahne bağı kopartılamadı.");
        co_return;
    }
    Save(scene);
    // Makes views such as ScenePropertyDrawer draw the scene again, although the active scene may
    // be the same.
    EventManager::OnSceneChanged.Raise();
}

// For a scene whose id is still 0, which cannot be told apart by id in the group's list of
// disabled scenes.
Task<> HideUnsavedScene(GroupPtr group, ScenePtr scene)
{
    DProgress::Begin(STR::PleaseWait());
    const bool isHidden = co_await HideScene(group, scene);
    DProgress::End();
    if (!isHidden) {
        // Withdraws the pending request, so that a hide reported as failed does not take effect
        // later.
        scene->HideOnceNumbered = false;
        Araclar::uyariPenceresi(STR::ConnectionProblem());
        co_return;
    }
    if (auto* row = LinkedView<SceneBox>(scene->SceneBox))
        row->UpdateView();
    Save(group);
}

} // namespace

EditorSceneListView& EditorSceneBox::Column() const
{
    // The cast is unchecked: rows of this class must live in an EditorSceneListView only.
    return *static_cast<EditorSceneListView*>(List());
}

bool EditorSceneBox::IsSelected() const
{
    return EditorSceneListView::SelectedScenes.contains(Scene());
}

bool EditorSceneBox::IsHidden() const
{
    const GroupPtr group = Scene()->ParentGroup.lock();
    // A scene whose group is gone counts as shown.
    return group && group->IsSceneDisabled(Scene()->Id);
}

bool EditorSceneBox::IsConnected() const
{
    return Scene()->ExtraData.IsConnected;
}

bool EditorSceneBox::IsLocked() const
{
    return !IsOwned(*Scene());
}

bool EditorSceneBox::HasAnimation() const
{
    return Scene()->ExtraData.AnimationType != SceneAnimationType::None;
}

bool EditorSceneBox::HasMedia() const
{
    // A scene without media gives false, as does one with nothing but text.
    return std::ranges::any_of(Scene()->Medias,
                               [](const MediaBoxPtr& box) { return box->MediaType != MediaType::Text; });
}

bool EditorSceneBox::IsFiltered() const
{
    return Scene()->IsFiltered();
}

bool EditorSceneBox::IsBeingMoved() const
{
    return Column().Placeholder()->Carries(Scene());
}

void EditorSceneBox::OnLeftClicked()
{
    if (Input::GetKey(KeyCode::LeftControl))
        Popup::Pop(STR::Format("SceneId {0}", Scene()->Id), SceneIdToastSeconds);
    else
        Reselect();
}

void EditorSceneBox::Reselect()
{
    // SelectedScenes is shared by all rows, so it is emptied first; otherwise this scene would
    // join the earlier selection and not replace it.
    EditorSceneListView::SelectedScenes.clear();
    Column().AddSelection(Scene(), true);
}

void EditorSceneBox::OnClicked_RenameScene()
{
    SceneTexts::AskForName(Scene());
}

void EditorSceneBox::OnClicked_MoveScene()
{
    if (PresentToEdit())
        Column().Start_MoveSceneBox(*this);
}

void EditorSceneBox::OnClicked_Copy()
{
    Clipboard::Copy(*Scene());
}

void EditorSceneBox::OnClicked_Paste()
{
    Column().Tasks().Run(PasteScenes({Scene()->ParentGroup.lock(), Scene()}));
}

void EditorSceneBox::OnClicked_PasteLinked()
{
    PasteLinkedScenes({Scene()->ParentGroup.lock(), Scene()});
}

void EditorSceneBox::OnClicked_Unlink()
{
    if (PresentToEdit())
        Column().Tasks().Run(UnlinkScene(Scene()));
}

void EditorSceneBox::OnClicked_SceneAnimations()
{
    SceneAnimationWindow::Open(Scene());
}

void EditorSceneBox::OnClicked_DeleteScene()
{
    if (!PresentToEdit())
        return;
    // In an open data source, other scenes may be linked to this one, so the question warns about
    // them and not about the loss of the scene.
    const QString question = IsDataSourceOpen() ? STR::AnySceneConnectedToThisSceneWontBeUpdatedAnymore()
                                                : Scene()->Name + STR::WillBeDeletedPermanentlyScene();
    Araclar::onayPenceresi(question, std::bind_front(Confirmed_DeleteScene, Scene()));
}

void EditorSceneBox::SetActiveForPresentation(bool value, bool save)
{
    const GroupPtr group = Scene()->ParentGroup.lock();
    if (!group || !PresentToEdit())
        return;
    // Hiding goes by id, and 0 is no id of its own. This path saves the group itself once the hide
    // succeeds, whatever `save` says.
    if (!value && Scene()->Id == 0) {
        DProgress::Run(HideUnsavedScene(group, Scene()));
        return;
    }
    // Showing removes the id from the group's list and hiding adds it; the scene itself is not
    // touched. With `save` false, the caller has to save the group.
    if (value)
        std::erase(group->DisabledScenes, Scene()->Id);
    else
        group->DisableScene(Scene()->Id);
    UpdateView();
    if (save)
        Save(group);
}

void EditorSceneBox::showMenu()
{
    Guarded([this] { SceneContextMenu::Show(*this); });
}

void EditorSceneBox::beginDrag()
{
    // The move has to begin before the placeholder is told to follow the drag.
    OnClicked_MoveScene();
    Column().Placeholder()->followDrag();
}

} // namespace Dravik::VelantoConnect
