#pragma once

#include "platform/math/Vector.h"

namespace Dravik::VelantoConnect {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// A rectangle as cards store it, with y up: anchors are shares of the parent's size, and offsets lead from
/// them to the lower left and upper right corners.
struct RectTransform
{
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 offsetMin;
    Vector2 offsetMax;
    Vector2 pivot{0.5f, 0.5f};

    void SetLeft(float left) { offsetMin.x = left; }
    void SetRight(float right) { offsetMax.x = -right; }
    void SetTop(float top) { offsetMax.y = -top; }
    void SetBottom(float bottom) { offsetMin.y = bottom; }
    void SetPivot(Vector2 point) { pivot = point; }
    void ZeroOutAnchors() { anchorMin = anchorMax = {}; }
    /// Puts the edges on the anchors.
    void Stretch() { *this = {anchorMin, anchorMax}; }

    Vector2 LowerLeft(Vector2 parentSize) const;
    Vector2 ActualSize(Vector2 parentSize) const;

    /// Moves the offsets into the anchors: the rectangle stays, and from now on follows its parent's size.
    void StretchWithAnchors(Vector2 parentSize);
    /// Anchors it to one point of its parent. It keeps its size and, without `alsoSetPosition`, its place.
    /// Throws `std::out_of_range` for an unknown preset.
    void ApplyAnchorPreset(Vector2 parentSize, TextAnchor preset, bool alsoSetPivot = false,
                           bool alsoSetPosition = false);
};

} // namespace Dravik::VelantoConnect
