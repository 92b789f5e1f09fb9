#pragma once

#include <QStringList>

namespace Dravik::VelantoConnect {

/// Runs what the command line asks for, and gives the exit code.
int RunLocalServerCommand(const QStringList& arguments);

} // namespace Dravik::VelantoConnect
