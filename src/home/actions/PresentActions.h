#pragma once

#include "model/Forward.h"
#include "platform/loop/Task.h"

#include <QString>

/// The actions that change the home list. Each asks what it needs, and changes nothing on this device unless
/// the server has agreed. They are jobs of the list (OverlayJobs.h).

namespace Dravik::VelantoConnect {

class PresentBox;
class PresentListController;

Task<> CreatePresent(PresentListController* list);
Task<> RenamePresent(PresentBox* box);
Task<> DeletePresent(PresentBox* box);
Task<> DuplicatePresent(PresentBox* box);

/// Ends the progress overlay, which the caller has shown.
void CopyPresent(PresentListController* list, const PresentPtr& present, const QString& name,
                 bool unlinkScenes);

} // namespace Dravik::VelantoConnect
