#pragma once

namespace Dravik::VelantoConnect {

/// Asks the desktop session not to dim or lock the screen until this process ends.
void KeepScreenAwake();

} // namespace Dravik::VelantoConnect
