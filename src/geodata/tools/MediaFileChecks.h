#pragma once

#include "model/Records.h"

#include <QStringList>

namespace Dravik::VelantoConnect::DTools {

/// False when a file is larger than the data server takes.
bool CanImportFiles(const QStringList& paths);
FileFormat GetFileFormatFromPath(const QString& path);

} // namespace Dravik::VelantoConnect::DTools
