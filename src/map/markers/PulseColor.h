#pragma once

#include "map/render/MapPainter.h"

namespace Dravik::VelantoConnect {

/// The colour of an area in the presenter: it stays clear until the camera has it in view, then fades in and
/// pulses.
class PulseColor
{
public:
    /// Once the fill shows, fades from the colour it has. A faint or unoutlined area does not pulse, but its
    /// fill still waits for the pulse's start to fade in.
    void SetColor(Color color, bool hideOutline);
    /// Starts the pulse, unless it is running: its first half fades the fill in.
    void OnColorSet();

    const AreaStyle& Style() const { return m_style; }

private:
    AreaStyle m_style{Color::Clear()};
};

} // namespace Dravik::VelantoConnect
