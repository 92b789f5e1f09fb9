/*
 * Paints one presenter line from values that `Begin` copies out of the record, so later changes
 * arrive through the setters and not through the record. The setters store their value and ask for
 * a redraw; `Draw` then picks between a path, a polygon with an outline and a bare polygon. Stop
 * labels are handed to the map factory and are not part of this drawing.
 */
#include "map/markers/CizgiSunum.h"

#include "map/elements/MapFactory.h"
#include "map/markers/MarkerPictures.h"
#include "model/tree/MapMarkerData.h"

namespace Dravik::VelantoConnect {

namespace {

// In marker units.
constexpr float PathWidth = 0.7f;
constexpr float OutlineWidth = 0.2f;

constexpr float ShadowWidthFactor = 1.1f;
constexpr float ShadowDrop = 0.25f;
constexpr float LineDarkening = 0.2f;
constexpr float ShadowDarkening = 0.15f;

} // namespace

void CizgiSunum::Begin(MarkerPtr record, MapFactory& mapFactory)
{
    // Kept by address for `SetPaths`, so the factory must live at least as long as that may be
    // called.
    m_mapFactory = &mapFactory;
    m_isPolygon = record->MarkerType == MarkerType::Polygon;
    m_linePositions = Outline(record->Coordinates, m_isPolygon);
    m_hasArrows = record->DynamicPath;
    // The setters below use the drawing, so it has to exist before them. Its callback holds this
    // object's address: once begun, the object must not be moved.
    m_drawing.emplace(m_isPolygon ? MapLayer::Areas : MapLayer::Paths,
                      [this](MapPainter& painter) { Draw(painter); });

    SetPaths(record);
    SetColor(record->Color, record->OutlineColor, record->HideOutline);
    SetVisibility(record->IsVisible);
}

void CizgiSunum::SetPaths(const MarkerPtr& record)
{
    if (!record->IsVisible)
        return;
    for (const PathPointData& stop : record->PathPoints) {
        MapElementData label(record, stop.Name, MapElementType::LinePoint, record->Color, false);
        label.MediaIcon = stop.Icon;
        m_mapFactory->Create(stop.Coordinate, label);
    }
}

void CizgiSunum::SetColor(Color color, bool actionLine)
{
    m_hasArrows = actionLine;
    // The outline colour and its switch stay as they were last set.
    SetColor(color, m_outlineColor, m_hidesOutline);
}

void CizgiSunum::SetColor(Color color, Color outlineColor, bool hideOutline)
{
    m_lineColor = MarkerPictures::Darkened(color, LineDarkening);
    m_outlineColor = outlineColor;
    m_hidesOutline = hideOutline;
    m_fill.SetColor(color, hideOutline);
    m_drawing->Invalidate();
}

void CizgiSunum::SetVisibility(bool isVisible)
{
    m_isVisible = isVisible;
    m_drawing->Invalidate();
}

void CizgiSunum::StartPulse()
{
    m_fill.OnColorSet();
    m_drawing->Invalidate();
}

void CizgiSunum::Draw(MapPainter& painter) const
{
    if (!m_isVisible)
        return;

    // The polygon branch replaces this style as a whole, so `m_hasArrows` counts for paths alone.
    LineStyle line{PathWidth, m_lineColor, m_hasArrows ? Color::White() : Color::Clear()};
    if (m_isPolygon) {
        // A polygon without outline ends here, with neither shadow nor line.
        if (m_hidesOutline)
            return painter.FillBareArea(m_linePositions, m_fill.Style());
        painter.FillArea(m_linePositions, m_fill.Style());
        // The outline colour lies over the line's own. Segments overlap at the joins, so both are mixed here.
        line = {OutlineWidth, Lerp(m_lineColor, m_outlineColor, m_outlineColor.a).WithAlpha(1)};
    }

    // The shadow is painted before the line, which then lies over it. A path of width 0.7 gets a
    // shadow of 0.77, a polygon's outline of 0.2 one of 0.22.
    const Color shadow = MarkerPictures::Darkened(line.Tint, ShadowDarkening);
    painter.DrawLine(m_linePositions,
                     {.Width = line.Width * ShadowWidthFactor, .Tint = shadow, .Drop = ShadowDrop});
    painter.DrawLine(m_linePositions, line);
}

} // namespace Dravik::VelantoConnect
