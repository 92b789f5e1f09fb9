#pragma once

#include "model/Forward.h"
#include "ui/menus/ContextMenu.h"

/// The conditions of menu items that concern the session, the upload queue and the clipboard.
namespace Dravik::VelantoConnect {

ContextItemValidator IsLoggedInValidator();
ContextItemValidator IsPresentOwnedValidator(PresentPtr present);
/// A file of the box is in the upload queue.
ContextItemValidator IsDFileUploadingValidator(MediaBoxPtr box);
/// A file of the box is neither on the server nor on its way there.
ContextItemValidator IsDFileSuspendedValidator(MediaBoxPtr box);

ContextItemValidator CanPasteCameraDataValidator();
ContextItemValidator ClipboardHasAnyGroupDataValidator();
ContextItemValidator ClipboardHasAnyMediaBoxDataValidator();
ContextItemValidator ClipboardHasAnySceneDataValidator();
ContextItemValidator ClipboardHasAnySubSceneDataValidator();
ContextItemValidator ClipboardCanPasteLinkedDataValidator();

} // namespace Dravik::VelantoConnect
