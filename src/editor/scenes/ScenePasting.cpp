/*
 * Pastes the clipboard's scene, or else the scenes of its group, at a given place in a group.
 * Independent copies start as linked ones and are unlinked in a coroutine before Insert sees them,
 * while linked copies must first be accepted by the presentation. Both ways end in Insert, which
 * changes the tree, saves and announces the change.
 */
#include "editor/scenes/ScenePasting.h"

#include "core/clipboard/Clipboard.h"
#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "editor/columns/TreeLookup.h"
#include "editor/commands/EditRights.h"
#include "model/Records.h"
#include "platform/system/Log.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "storage/editing/Unlinking.h"
#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

namespace {

void Insert(const std::vector<ScenePtr>& scenes, const PastePlace& place)
{
    // Unlinking takes time, so the group may be gone by now. The check for no scenes also protects
    // the use of the first one below.
    if (scenes.empty() || !IsInOpenTree(place.Group))
        return;

    std::vector<ScenePtr>& siblings = place.Group->Scenes;
    const auto predecessor = std::ranges::find(siblings, place.After);
    // For siblings A, B, C and After = B, a pasted X gives A, B, X, C. A null After, or one that
    // has left the group meanwhile, is not found, and the scenes go to the end.
    siblings.insert(predecessor == siblings.end() ? predecessor : predecessor + 1, scenes.begin(),
                    scenes.end());
    place.Group->LinkChildren();
    Save(place.Group);
    RebuildSequence(scenes.front());
    EventManager::OnGroupChanged.Raise();
}

} // namespace

Task<> PasteScenes(PastePlace place)
{
    if (!PresentToEdit())
        co_return;

    if (const ScenePtr scene = Clipboard::TryPaste<SceneData>()) {
        // The copy is what gets unlinked and inserted, and it enters the tree only if that
        // succeeds.
        const ScenePtr copy = scene->GetLinked();
        if (co_await UnlinkCoroutine(copy))
            Insert({copy}, place);
        else
            Log::Error((place.After ? "Sahne Bağı Kopartılamadı: " : "Sahne bağı kopartılamadı: ")
                       + QString::number(scene->Id));
    } else if (const GroupPtr group = Clipboard::TryPaste<GroupData>()) {
        const GroupPtr copy = group->GetLinked();
        if (co_await UnlinkCoroutine(copy))
            Insert(copy->GetScenes(), place);
        else
            Log::Error("Sahne yapıştırma sırasında grup bağı kopartılamadı.");
    }
}

void PasteLinkedScenes(const PastePlace& place)
{
    const PresentPtr present = PresentToEdit();
    if (!present)
        return;

    if (const ScenePtr scene = Clipboard::TryPaste<SceneData>()) {
        if (present->TryPasteLinked(*scene))
            Insert({scene->GetLinked()}, place);
        else if (place.After)
            Araclar::uyariPenceresi(STR::WhichSceneAlreadyExistInTheSceneCannotBePasted());
        else
            Araclar::uyariPenceresi(STR::WhichSceneAlreadyExistInTheSceneCannotBePastedConnectedScene());
    } else if (const GroupPtr group = Clipboard::TryPaste<GroupData>()) {
        const std::vector<ScenePtr> scenes = group->GetLinked()->GetScenes();
        if (TryPasteLinked(*present, scenes))
            Insert(scenes, place);
    }
}

} // namespace Dravik::VelantoConnect
