/*
 * Computes a rectangle's corner and size within a parent, and rewrites its anchors and offsets to
 * match. Both rewrites depend on the parent size they are given.
 */
#include "ui/extensions/RectTransform.h"

#include <stdexcept>
#include <string>

namespace Dravik::VelantoConnect {

namespace {

Vector2 Scaled(Vector2 share, Vector2 size)
{
    return {share.x * size.x, share.y * size.y};
}

Vector2 PointOf(TextAnchor preset)
{
    const int number = static_cast<int>(preset);
    if (preset < TextAnchor::UpperLeft || preset > TextAnchor::LowerRight)
        throw std::out_of_range("Unknown anchor preset " + std::to_string(number));
    const int column = number % 3;
    const int row = number / 3;
    // The y axis points up, so the top row gets 1. LowerCenter is 7: column 1, row 2, point (0.5,
    // 0).
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

} // namespace

Vector2 RectTransform::LowerLeft(Vector2 parentSize) const
{
    return Scaled(anchorMin, parentSize) + offsetMin;
}

Vector2 RectTransform::ActualSize(Vector2 parentSize) const
{
    return Scaled(anchorMax, parentSize) + offsetMax - LowerLeft(parentSize);
}

void RectTransform::StretchWithAnchors(Vector2 parentSize)
{
    // Without a size there are no shares to compute, so the rectangle stays as it is.
    if (parentSize.x <= 0 || parentSize.y <= 0)
        return;
    const Vector2 perUnit{1 / parentSize.x, 1 / parentSize.y};
    // In a parent 200 wide, an offset of 20 adds 0.1 to the anchor.
    anchorMin += Scaled(offsetMin, perUnit);
    anchorMax += Scaled(offsetMax, perUnit);
    offsetMin = offsetMax = {};
}

void RectTransform::ApplyAnchorPreset(Vector2 parentSize, TextAnchor preset, bool alsoSetPivot,
                                      bool alsoSetPosition)
{
    const Vector2 point = PointOf(preset);
    const Vector2 size = ActualSize(parentSize);
    // Size and corner depend on the old anchors, which therefore change only afterwards. When the
    // position is set too, a 40 by 20 box at MiddleCenter gets offsets (-20, -10) and (20, 10).
    offsetMin = alsoSetPosition ? -Scaled(point, size) : LowerLeft(parentSize) - Scaled(point, parentSize);
    offsetMax = offsetMin + size;
    anchorMin = anchorMax = point;
    if (alsoSetPivot)
        pivot = point;
}

} // namespace Dravik::VelantoConnect
