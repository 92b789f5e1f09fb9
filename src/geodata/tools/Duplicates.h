#pragma once

#include "geodata/records/DGeometry.h"

namespace Dravik::VelantoConnect::DTools {

/// Each keeps the first of equal elements, and the order.
void RemoveVectorDuplices(std::vector<Vector2>& points);
/// Equal points under the same name.
void RemoveNamedMarkerDuplices(std::vector<DGeometry>& geometries);
void RemoveMarkerDuplices(std::vector<MarkerPtr>& markers);

} // namespace Dravik::VelantoConnect::DTools
