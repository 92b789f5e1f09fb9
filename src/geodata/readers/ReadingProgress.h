#pragma once

#include "geodata/records/DPlacemark.h"

namespace Dravik::VelantoConnect::DImporter {

/// False, with a line in the log, for a file that is not there.
bool IsFileToRead(const QString& path);

/// Names the collection after the file and shows the overlay for it. Whoever runs the readers ends the
/// overlay.
void BeginReading(const QString& path, DPlacemarkCollection& collection);

} // namespace Dravik::VelantoConnect::DImporter
