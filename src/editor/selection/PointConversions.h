#pragma once

#include "model/Forward.h"

namespace Dravik::VelantoConnect {

/// These turn a point's record into a shape or a text, or back into a pin. Neither shows a picture, so the
/// point loses the one it had. The caller redraws it.
void ConvertToShape(MapMarkerData& point, bool isShape);
void ConvertToText(MapMarkerData& point, bool isText);

} // namespace Dravik::VelantoConnect
