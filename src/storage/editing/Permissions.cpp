/*
 * Answers whether the user may edit, delete or paste something, and shows the refusal itself. Edit
 * checks form a chain: a media box asks about the active scene, and a scene also asks about the
 * active presentation. The chain stops at the first no, so the user sees one toast.
 */
#include "storage/editing/Permissions.h"

#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "model/Records.h"
#include "server/session/ApplicationContainer.h"
#include "ui/Araclar.h"
#include "ui/registry/RuntimeAssets.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

namespace {

bool AllowOrRefuse(bool isAllowed, const QString& refusal)
{
    if (!isAllowed)
        PopRefusal(refusal);
    return isAllowed;
}

} // namespace

bool IsOwned(const PresentData& present)
{
    return present.UserId == ApplicationContainer::UserId();
}

bool IsOwned(const SceneData& scene)
{
    return scene.UserId == ApplicationContainer::UserId();
}

bool IsForeign(const SceneData& scene)
{
    return !IsOwned(scene);
}

bool TryToEdit(const PresentData& present)
{
    return AllowOrRefuse(IsOwned(present), STR::PermissionDenied_EditPresent());
}

bool TryToEdit(const SceneData& scene)
{
    // The user's own scene within another user's presentation passes the first check and is
    // refused by the second, with the presentation's text. Without an active presentation the
    // scene alone decides.
    return AllowOrRefuse(IsOwned(scene), STR::PermissionDenied_EditScene())
           && (!Static::ActivePresent || TryToEdit(*Static::ActivePresent));
}

bool TryToEdit(const MediaBoxData&)
{
    const ScenePtr scene = SceneListView::ActiveScene();
    // With no active scene there is nothing to refuse, so editing is allowed.
    return !scene || TryToEdit(*scene);
}

bool TryToDelete(const PresentData& present)
{
    return AllowOrRefuse(!present.IsDataSource(), STR::PermissionDenied_DeleteDataSource());
}

bool TryPasteLinked(const PresentData& present, const std::vector<ScenePtr>& scenes)
{
    // One refused scene refuses them all, and an empty list is allowed.
    const bool isAllowed =
        std::ranges::all_of(scenes, [&](const ScenePtr& scene) { return present.TryPasteLinked(*scene); });
    if (!isAllowed)
        Araclar::uyariPenceresi(STR::CannotPasteLinkedAvailableScene());
    return isAllowed;
}

void PopRefusal(const QString& text)
{
    constexpr Color red{1, 0, 0, 1};
    constexpr float displaySeconds = 5;
    Popup::New().Text(text).Icon(RuntimeAssets::ErrorIcon, false).Background(red).Time(displaySeconds).Pop();
}

} // namespace Dravik::VelantoConnect
