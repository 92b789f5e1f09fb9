#pragma once

#include "model/media/ElementList.h"

#include <QRectF>

// The one place where a card's stored placements, whose y points up, meet the screen's, whose y points down.

namespace Dravik::VelantoConnect {

/// Every card is laid out at this size and scaled as a whole, so a text fits itself alike everywhere.
inline constexpr QSizeF CardSize{1920, 1080};

/// The element's rectangle before it is turned and scaled.
QRectF FrameOf(const RectTransformData& placement);

/// The point about which it is turned and scaled, from the top left of its frame.
QPointF PivotOf(const RectTransformData& placement);

/// In degrees, clockwise.
double AngleOf(const RectTransformData& placement);

/// Puts the anchors on the frame's corners, so that the element stretches with the card.
void AnchorToFrame(RectTransformData& placement, const QRectF& frame);

} // namespace Dravik::VelantoConnect
