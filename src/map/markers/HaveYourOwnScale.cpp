/*
 * Works out a repeating ring from the clock at each paint, so nothing is stored between frames but
 * the start size and start time.
 */
#include "map/markers/HaveYourOwnScale.h"

#include "map/markers/MarkerPictures.h"
#include "map/render/MapDrawing.h"
#include "platform/motion/Ease.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float LoopSeconds = 2.5f;
constexpr float Growth = 2.5f;

} // namespace

void HaveYourOwnScale::StartSizeLoop(float shapeSize, float delaySeconds)
{
    m_beginScale = shapeSize;
    m_startTime = MapDrawing::Clock() + delaySeconds;
}

void HaveYourOwnScale::Draw(MapPainter& painter, Vector2 position, Color color) const
{
    // Asked for before the early return, or no further frame would be requested while the delay
    // runs.
    painter.DrawAgainNextFrame();
    const float age = MapDrawing::Clock() - m_startTime;
    if (age < 0)
        return;

    // `fmod` starts the ring over every 2.5 seconds. For a start size of 4 at age 1.25, the
    // half-way point eases to 0.75, which gives size 8.5 and a quarter of the opacity.
    const auto share = float(Eased(Ease::OutQuad, std::fmod(age, LoopSeconds) / LoopSeconds));
    const float targetScale = std::lerp(m_beginScale, m_beginScale * Growth, share);
    painter.DrawSprite(
        MarkerPictures::Ring(), position,
        {.Size = targetScale, .SizeUnit = SpriteStyle::Unit::Map, .Tint = color.WithAlpha(1 - share)});
}

} // namespace Dravik::VelantoConnect
