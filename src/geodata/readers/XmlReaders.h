#pragma once

#include "geodata/records/DPlacemark.h"
#include "geodata/records/MapDataParseConfig.h"
#include "platform/loop/Task.h"

namespace Dravik::VelantoConnect::DImporter {

/// The readers of KML, KMZ and GML. A file that cannot be read gives an empty collection; what went wrong is
/// logged or shown.
Task<DPlacemarkCollection> GetKMLMapData(QString kmlFilePath, ImportPreset importPreset);
/// Reads the KML files at the top of the archive. The collection is named after the last of them.
Task<DPlacemarkCollection> GetKMZMapData(QString kmzFilePath, ImportPreset importPreset);
Task<DPlacemarkCollection> GetGMLMapData(QString gmlFilePath, ImportPreset importPreset);

/// Nothing for a feature without a usable geometry.
std::optional<DPlacemark> ParseXmlPlacemark(pugi::xml_node placemarkElement,
                                            const MapDataParseConfig& parseConfig);

} // namespace Dravik::VelantoConnect::DImporter
