#pragma once

#include "model/Forward.h"
#include "platform/loop/Task.h"

namespace Dravik::VelantoConnect {

/// Takes a scene out of the play sequence. A group lists its hidden scenes by id, and the scenes of a geodata
/// import all have id 0 until they are saved, so such a scene gets its own first. False when the server gives
/// none; the scene is then hidden by the save that numbers it.
Task<bool> HideScene(GroupPtr group, ScenePtr scene);

} // namespace Dravik::VelantoConnect
