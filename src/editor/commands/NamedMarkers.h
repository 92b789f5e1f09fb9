#pragma once

#include "geodata/records/DGeometry.h"

namespace Dravik::VelantoConnect {

/// Adds an imported geometry to the open scene and gives its record; null without a scene. Without `draw`
/// the caller redraws the map and saves. With it, only a point may be left unsaved, by `saveToCache`.
MarkerPtr ImportNamedMarker(const DGeometry& namedMarker, bool draw, bool saveToCache);

} // namespace Dravik::VelantoConnect
