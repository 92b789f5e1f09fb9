#pragma once

#include <QPolygonF>

namespace Dravik::VelantoConnect {

/// Whether a stroke of the pointer goes once round, either way, in something like a circle.
bool IsCircle(const QPolygonF& stroke);

} // namespace Dravik::VelantoConnect
