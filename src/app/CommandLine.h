#pragma once

#include "core/config/DeploymentSettings.h"

namespace Dravik::VelantoConnect {

/// Ends the process for --help, --version and a command line that it does not understand. Call it before
/// the application object exists. Without --config it names the settings file at its usual place, when there
/// is one.
StartOptions ReadCommandLine(int argc, char** argv);

} // namespace Dravik::VelantoConnect
