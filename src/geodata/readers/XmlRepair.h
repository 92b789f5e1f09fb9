#pragma once

#include "geodata/records/MapDataParseConfig.h"

namespace Dravik::VelantoConnect::DTools {

/// Loads an XML file. Of one that does not parse it keeps the stretch from the first feature to the last, and
/// tells the user whether that helped. Null when it did not, or when the file cannot be read.
XmlDocument GetXDocument(const QString& path, const MapDataParseConfig& parseConfig);

} // namespace Dravik::VelantoConnect::DTools
