#pragma once

#include "map/render/MapPainter.h"

namespace Dravik::VelantoConnect {

/// The colour of an area in the presenter: it fades in, and pulses once the camera has it in view.
class PulseColor
{
public:
    /// Fades from what shows now, which at first is nothing. A faint or unoutlined area does not pulse.
    void SetColor(Color color, bool hideOutline);
    /// Starts the pulse, unless it is running.
    void OnColorSet();

    const AreaStyle& Style() const { return m_style; }

private:
    AreaStyle m_style{Color::Clear()};
};

} // namespace Dravik::VelantoConnect
