#pragma once

namespace Dravik::VelantoConnect {

/// Puts the open presentation's server form on the system clipboard, as JSON text.
void CopyAsWebJson();

} // namespace Dravik::VelantoConnect
