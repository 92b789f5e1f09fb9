#pragma once

#include "geodata/records/ImportPreset.h"
#include "model/Forward.h"
#include "platform/loop/Task.h"

#include <vector>

namespace Dravik::VelantoConnect::DImporter {

/// Asks for KML files, adds their coordinate lists to the open scene as white markers, and shows them.
void AddMarkersFromKmlFiles();

/// Adds the markers to the open scene once all files are read, and gives them. It neither draws nor saves.
Task<std::vector<MarkerPtr>> GetMarkersFromKmlFiles(QStringList kmlFilePaths, ImportPreset importPreset = {});

} // namespace Dravik::VelantoConnect::DImporter
