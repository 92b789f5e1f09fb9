/*
 * Keeps an optional position and draws a dot there while one is set. Place asks for a redraw only
 * when the position changes; Draw then keeps itself going from frame to frame.
 */
#include "map/editing/Imlec.h"

#include "map/markers/MarkerPictures.h"
#include "map/markers/OtomatikBoyut.h"

namespace Dravik::VelantoConnect {

Imlec::Imlec()
    : m_drawing(MapLayer::Moving, [this](MapPainter& painter) { Draw(painter); })
{}

void Imlec::Place(std::optional<Vector2> position)
{
    if (std::exchange(m_position, position) != position)
        m_drawing.Invalidate();
}

void Imlec::Draw(MapPainter& painter) const
{
    if (!m_position || !Harita::ActiveCamera)
        return;
    // The size follows the camera's altitude, which may change while the position does not.
    painter.DrawAgainNextFrame();
    painter.DrawSprite(MarkerPictures::Dot(), *m_position,
                       {.Size = Size(OtomatikBoyut::RatioAt(Harita::ActiveCamera->Altitude)),
                        .SizeUnit = SpriteStyle::Unit::Map,
                        .Tint = Color::White().WithAlpha(0.85f),
                        .RimTint = MarkerPictures::SelectionColor,
                        .RimWidth = 0.2f});
}

} // namespace Dravik::VelantoConnect
