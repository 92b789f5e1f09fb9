#pragma once

#include "model/Forward.h"
#include "platform/loop/Task.h"

/// The ways from a row of the home list to another screen. Each shows the progress overlay, and ends it
/// whatever happens.

namespace Dravik::VelantoConnect {

Task<> OpenForEditing(PresentPtr listed, bool isShared);
Task<> OpenForPlaying(PresentPtr present);
/// Asks first. The editor screen then caches the presentation's map.
Task<> OpenForMapScan(int presentId);

} // namespace Dravik::VelantoConnect
