#pragma once

#include "platform/math/Vector.h"

#include <QPointF>

#include <optional>

namespace Dravik::VelantoConnect {

class Nokta;

/// What the mouse and the keyboard mean for the editor's map in this frame.
struct MapInput
{
    /// No inspector window, modal box or full-screen medium is open.
    static bool IsKeyboardCanBeUsed();
    /// No text field or menu has the keyboard.
    static bool IsInputFree();
    /// The pointer is on the map itself, and nothing is open above the screen.
    static bool IsRaycastResultEmpty();
    /// Either Control key, which makes a click snap to the nearest point.
    static bool IsControlHeld();

    /// The ground under the pointer, while it is on the map.
    static std::optional<Vector2> CastRay();
    /// These give null while the pointer is not on the map.
    static Nokta* PointUnderPointer();
    static Nokta* enYakinNoktayiBul();
    /// The point that a click means: with Control the nearest, else the one under the pointer.
    static Nokta* FindTargetCollider();
};

/// Tells a click from a drag.
class ClickDetector
{
public:
    static constexpr double StillPixels = 3;

    /// Notes a left press of this frame. One that `counts` not can never end in a click.
    void WatchPress(bool counts = true);
    /// Whether the left button was released in this frame, close to where it went down.
    bool IsClick(double tolerancePixels = StillPixels) const;

private:
    std::optional<QPointF> m_pressPosition;
};

} // namespace Dravik::VelantoConnect
