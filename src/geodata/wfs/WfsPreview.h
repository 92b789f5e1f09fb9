#pragma once

#include "geodata/readers/Xml.h"
#include "geodata/records/DGeometry.h"
#include "platform/loop/Task.h"

namespace Dravik::VelantoConnect {

/// Replaces the setting's temporary markers on the editor's map by some of the features in view. An answer
/// without features leaves them, and a call while the setting's last preview still runs does nothing.
Task<> ShowPreview(WfsSettingPtr setting);
void RemovePreview(WfsServiceConnection& setting);

/// Throws `GeodataError` for a malformed coordinate.
std::vector<MarkerPtr> ShowWfsPlacemark(pugi::xml_node placemark, const QString& name,
                                        const std::vector<Vector2>* filterPolygon = nullptr);

/// Shows a geometry as one pin that belongs to no scene.
MarkerPtr ShowNamedMarker(const DGeometry& geometry);

} // namespace Dravik::VelantoConnect
