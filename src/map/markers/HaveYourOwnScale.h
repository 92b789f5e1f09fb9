#pragma once

#include "map/render/MapPainter.h"

namespace Dravik::VelantoConnect {

/// A ring that keeps growing out of a shape and fading away.
class HaveYourOwnScale
{
public:
    /// Begins after `delaySeconds`, at `shapeSize` map units.
    void StartSizeLoop(float shapeSize, float delaySeconds);
    void Draw(MapPainter& painter, Vector2 position, Color color) const;

private:
    float m_beginScale = 1;
    float m_startTime = 0;
};

} // namespace Dravik::VelantoConnect
