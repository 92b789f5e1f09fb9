#pragma once

#include "model/Forward.h"
#include "platform/loop/Task.h"

namespace Dravik::VelantoConnect {

/// Where a paste command was given.
struct PastePlace
{
    GroupPtr Group;
    /// Null for the end of the group.
    ScenePtr After;
};

/// Both paste the clipboard's scene, or all scenes below the clipboard's group.

/// As independent copies, for which the server must give ids. They are dropped if the group is gone by then.
Task<> PasteScenes(PastePlace place);
/// As linked copies, unless the presentation holds one of those scenes already.
void PasteLinkedScenes(const PastePlace& place);

} // namespace Dravik::VelantoConnect
