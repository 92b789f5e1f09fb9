/*
 * Carries out the move of one scene, which Hazirla picks up and Confirmed_MoveHere puts down in
 * the active group. Dropping on a group row opens that group first, then confirms through the same
 * path without a target row.
 */
#include "editor/scenes/MoveSceneButton.h"

#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "editor/columns/TreeLookup.h"
#include "model/Records.h"
#include "storage/editing/TreeEditing.h"

namespace Dravik::VelantoConnect {

void MoveSceneButton::Hazirla(ScenePtr scene)
{
    m_scene = std::move(scene);
    Begin(m_scene->Name);
}

void MoveSceneButton::dropOnGroupRow(int row)
{
    const auto* box = static_cast<GroupBox*>(GroupListView::Instance()->Rows()->RowAt(row));
    if (!box)
        return cancel();
    GroupListView::SetActiveGroup(box->Group());
    placeAt(-1, false);
    moveHere();
}

void MoveSceneButton::Confirmed_MoveHere()
{
    // Emptied first, so the button lets go of the scene even when the move is given up below.
    const ScenePtr scene = std::exchange(m_scene, nullptr);
    const GroupPtr to = GroupListView::ActiveGroup();
    if (!to || !IsInOpenTree(scene))
        return;

    const GroupPtr from = scene->ParentGroup.lock();
    const auto* target = TargetedRow<SceneBox>();
    // With the target at index 2, dropping after it gives 3 and before it 2. Without a target the
    // group's size is used, which appends.
    const auto index =
        target ? IndexOf(to->Scenes, target->Scene()) + IsAfterTarget() : std::ssize(to->Scenes);
    Transfer(scene, from->Scenes, to->Scenes, index);
    // Groups record disabled scenes by id, so the mark has to move along.
    if (std::erase(from->DisabledScenes, scene->Id) > 0)
        to->DisableScene(scene->Id);
    scene->ParentGroup = to;

    Save(to);
    RebuildSequence(scene);
    EventManager::OnGroupChanged.Raise();
    SceneListView::SetActiveScene(scene);
}

} // namespace Dravik::VelantoConnect
