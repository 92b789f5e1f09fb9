#pragma once

#include "model/Forward.h"
#include "platform/loop/Task.h"

/// A presentation to and from a file that holds all of its media. These are jobs of the list (OverlayJobs.h).

namespace Dravik::VelantoConnect {

class PresentListController;

Task<> ChooseFileAndExport(PresentPtr present);
/// The file becomes a new presentation of the user on the server.
Task<> ChooseAndImportPresentation(PresentListController* list);

} // namespace Dravik::VelantoConnect
