/*
 * Keeps an editor line as a list of positions and paints it through its own map drawing. A change
 * to the positions drops the cached outline and asks for a redraw, while a change of colour or
 * selection asks for the redraw alone. The next paint builds the outline again if it is missing.
 */
#include "map/markers/Cizgi.h"

#include "map/markers/MapMarkersContainer.h"
#include "map/markers/MarkerPictures.h"
#include "model/tree/MapMarkerData.h"

namespace Dravik::VelantoConnect {

namespace {

// In marker units.
constexpr float LineWidth = 0.3f;
constexpr float SelectionGapWidth = 0.52f;
constexpr float SelectionWidth = 0.74f;

} // namespace

Cizgi::Cizgi(MapLayer layer)
    : m_drawing(layer, [this](MapPainter& painter) { Draw(painter); })
{}

Cizgi& Cizgi::UpdateLine(Vector2 start, Vector2 end, const MapMarkerData* record)
{
    // The same segment given again keeps the cached outline; a longer line is cut back to these
    // two positions.
    if (m_positions != std::vector{start, end}) {
        m_positions = {start, end};
        OnPositionsChanged();
    }
    rengiGuncelle(record ? record->Color : MapMarkersContainer::DefaultMarkerColor);
    return *this;
}

void Cizgi::rengiGuncelle(Color color)
{
    // Alpha is set to 1 on both sides, so a colour that differs in alpha alone causes no redraw.
    if (std::exchange(m_color, color.WithAlpha(1)) != color.WithAlpha(1))
        m_drawing.Invalidate();
}

void Cizgi::sec_birak(bool isSelected)
{
    m_isSelected = isSelected;
    m_drawing.Invalidate();
}

void Cizgi::Fix(Vector2 offset)
{
    for (Vector2& position : m_positions)
        position += offset;
    OnPositionsChanged();
}

void Cizgi::AddPosition(Vector2 position)
{
    m_positions.push_back(position);
    OnPositionsChanged();
}

void Cizgi::RemoveLastPosition()
{
    if (!m_positions.empty())
        m_positions.pop_back();
    OnPositionsChanged();
}

void Cizgi::OnPositionsChanged()
{
    m_outline.reset();
    m_drawing.Invalidate();
}

void Cizgi::Draw(MapPainter& painter)
{
    if (!m_outline)
        m_outline.emplace(m_positions, false);
    // The widest goes first, as each stroke covers the middle of the one before: 0.74, 0.52 and
    // 0.3 leave a white gap and a coloured rim of 0.11 each on either side.
    if (m_isSelected) {
        painter.DrawLine(*m_outline, {SelectionWidth, MarkerPictures::SelectionColor});
        painter.DrawLine(*m_outline, {SelectionGapWidth, Color::White()});
    }
    painter.DrawLine(*m_outline, {LineWidth, m_color});
}

} // namespace Dravik::VelantoConnect
