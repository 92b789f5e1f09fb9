#pragma once

#include "model/tree/MapData.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// The point placemarks of a KML file whose feature class is one of `categories`. Nothing when the text is
/// no XML, or a point's coordinates are no numbers.
std::optional<std::vector<MapIconData>> ReadMapIcons(const QByteArray& kml,
                                                     const std::vector<QString>& categories);

/// Asks for a KML file, and replaces the points of interest in the map cache list by those in it.
void UpdateMapIconsData();

} // namespace Dravik::VelantoConnect
