/*
 * Converts between a `RectTransformData`, whose y runs up from the card's bottom, and Qt
 * rectangles and angles, whose y runs down from the top. Anchors are taken as fractions of the
 * whole card.
 */
#include "media/cards/CardGeometry.h"

#include <QtMath>

namespace Dravik::VelantoConnect {

namespace {

constexpr auto Width = static_cast<float>(CardSize.width());
constexpr auto Height = static_cast<float>(CardSize.height());

Vector2 Times(Vector2 a, Vector2 b)
{
    return {a.x * b.x, a.y * b.y};
}

QPointF OnScreen(Vector2 point)
{
    return {point.x, Height - point.y};
}

Vector2 AsFraction(QPointF point)
{
    return {static_cast<float>(point.x() / Width), static_cast<float>(1 - point.y() / Height)};
}

} // namespace

QRectF FrameOf(const RectTransformData& placement)
{
    // With anchors 0 and 1, a centred pivot and a `SizeDelta` of -20, this is 10, which leaves a
    // margin of 10 on each side.
    const Vector2 lowerOffset = placement.AnchoredPosition - Times(placement.SizeDelta, placement.Pivot);
    const Vector2 lowerLeft = Times(placement.AnchorMin, {Width, Height}) + lowerOffset;
    const Vector2 upperRight =
        Times(placement.AnchorMax, {Width, Height}) + lowerOffset + placement.SizeDelta;
    // The lower left corner has the greater y on screen, so the height is negative until
    // normalised.
    return QRectF(OnScreen(lowerLeft), OnScreen(upperRight)).normalized();
}

QPointF PivotOf(const RectTransformData& placement)
{
    const QSizeF size = FrameOf(placement).size();
    // Measured from the frame's top left corner: a `Pivot.y` of 0 gives the full height.
    return {placement.Pivot.x * size.width(), (1 - placement.Pivot.y) * size.height()};
}

double AngleOf(const RectTransformData& placement)
{
    const auto [x, y, z, w] = placement.Rotation;
    // The turn about z, negated because y is flipped: z and w of 0.7071 give -90.
    return -qRadiansToDegrees(std::atan2(2.0 * (w * z + x * y), 1.0 * w * w + x * x - y * y - z * z));
}

// With no offset or size left, `FrameOf` gives this frame back whatever the pivot. The rotation is
// kept.
void AnchorToFrame(RectTransformData& placement, const QRectF& frame)
{
    placement.AnchorMin = AsFraction(frame.bottomLeft());
    placement.AnchorMax = AsFraction(frame.topRight());
    placement.AnchoredPosition = {};
    placement.SizeDelta = {};

    const Vector2 pivot =
        placement.AnchorMin + Times(placement.AnchorMax - placement.AnchorMin, placement.Pivot);
    // Counted from the card's centre, so a pivot at fraction 0.5 gives 0.
    placement.LocalPosition = {(pivot.x - 0.5f) * Width, (pivot.y - 0.5f) * Height, 0};
}

} // namespace Dravik::VelantoConnect
