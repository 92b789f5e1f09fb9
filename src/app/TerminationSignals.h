#pragma once

namespace Dravik::VelantoConnect {

/// Makes SIGTERM, SIGINT and SIGHUP end the run the way closing the window does, so unsaved work is written.
void QuitOnTerminationSignals();

} // namespace Dravik::VelantoConnect
