#pragma once

#include "model/Forward.h"

namespace Dravik::VelantoConnect {

/// The open scene, if the user may edit it. Otherwise null, and a refusal has been shown.
ScenePtr SceneToEdit();
/// The same for the open presentation.
PresentPtr PresentToEdit();
/// Whether a scene is open and is the user's. Shows nothing.
bool OwnsActiveScene();

/// Notes an edit of the open scene, if there is one.
void SaveActiveScene();
/// Takes the open presentation off the list of those whose map is on this device.
void DropCachedMap();

} // namespace Dravik::VelantoConnect
