#pragma once

#include "model/web/WebRecords.h"
#include "storage/presents/PresentResult.h"

#include <vector>

/// Where the home screen's list comes from.

namespace Dravik::VelantoConnect {

using PresentListResult = ServerReply<std::vector<PresentPtr>>;

/// The headers of the user's presentations and then of those shared by the team, and the data-source
/// presentation, which is made when there is none. After a failure, which is logged, `Message` is the warning
/// for the user.
Task<PresentListResult> GetPresentsInfoList();

/// Stores a new presentation on the server and gives its header, as the list holds it.
Task<PresentResult> AddToServer(PresentDataWeb form);

/// The presentations on this device whose media are complete. Unsaved edits win over the saved copy.
std::vector<PresentPtr> GetPlayablePresents();

} // namespace Dravik::VelantoConnect
