/*
 * Builds the conditions of menu items as callables that look at the current state each time they
 * are asked, so none of them stores an answer. Those about a presentation or a media box hold on
 * to the pointer they were given for as long as the callable exists. The clipboard conditions are
 * the clipboard's own functions handed on.
 */
#include "storage/editing/StorageValidators.h"

#include "core/clipboard/Clipboard.h"
#include "server/session/ApplicationContainer.h"
#include "storage/editing/Permissions.h"
#include "storage/files/MediaStore.h"
#include "storage/uploads/UploadRequests.h"

namespace Dravik::VelantoConnect {

namespace {

bool IsSuspended(const DFilePtr& file)
{
    // Comes before the test, because an upload through another object of the same file may have
    // left the server id only in the local record. Without this step such a file would count as
    // suspended.
    ReconcileIds(*file);
    return !GetDFileFromUploadList(file) && !file->HasUploaded();
}

} // namespace

ContextItemValidator IsLoggedInValidator()
{
    return [] { return ApplicationContainer::IsLoggedIn; };
}

ContextItemValidator IsPresentOwnedValidator(PresentPtr present)
{
    return [present] { return IsOwned(*present); };
}

ContextItemValidator IsDFileUploadingValidator(MediaBoxPtr box)
{
    return [box] {
        return std::ranges::any_of(
            box->MediaDatas, [](const DFilePtr& file) { return GetDFileFromUploadList(file) != nullptr; });
    };
}

ContextItemValidator IsDFileSuspendedValidator(MediaBoxPtr box)
{
    return [box] { return std::ranges::any_of(box->MediaDatas, IsSuspended); };
}

ContextItemValidator CanPasteCameraDataValidator()
{
    return Clipboard::Holds<CameraData>;
}

ContextItemValidator ClipboardHasAnyGroupDataValidator()
{
    return Clipboard::Holds<GroupData>;
}

ContextItemValidator ClipboardHasAnyMediaBoxDataValidator()
{
    return Clipboard::Holds<MediaBoxData>;
}

ContextItemValidator ClipboardHasAnySceneDataValidator()
{
    return Clipboard::Holds<SceneData>;
}

ContextItemValidator ClipboardHasAnySubSceneDataValidator()
{
    return Clipboard::HasAnySubScene;
}

ContextItemValidator ClipboardCanPasteLinkedDataValidator()
{
    return Clipboard::CanPasteLinked;
}

} // namespace Dravik::VelantoConnect
