/*
 * Holds the state of one map point and draws it in layers: shape, text, selection halo, then its
 * pin or dot. Text and shape live in handlers made from the record; moves and recolours are passed
 * on to them, while a changed text or shape takes a call to UpdateText or UpdateShape. Changes ask
 * for a redraw of the points layer, and the rings use the layer for moving things. Drawing and
 * picking share the same size rules.
 */
#include "map/markers/Nokta.h"

#include "core/state/Static.h"
#include "map/editing/MapMarkerPointEditorMoveHandler.h"
#include "map/markers/MapMarker.h"
#include "map/markers/OtomatikBoyut.h"
#include "storage/editing/MarkerEditing.h"

#include <QLineF>

namespace Dravik::VelantoConnect {

namespace {

// In marker units.
constexpr float PinSize = 2;
constexpr float StopSize = 0.95f;
constexpr float VertexSize = 0.72f;
constexpr float GripSize = 0.4f;
constexpr float SelectionHaloSize = 1.9f;

constexpr double LeastHitRadiusPixels = 11;
constexpr float DimmedAlpha = 0.2f;
constexpr float SecondRingDelaySeconds = 0.5f;
constexpr Color FixedPinRimColor{1, 0.76f, 0.18f, 1};

void Redraw()
{
    MapDrawing::Invalidate(MapLayer::Points);
}

template <typename Handler>
void UpdateHandler(std::unique_ptr<Handler>& handler, bool isNeeded, const MapMarkerData& record,
                   Vector2 position)
{
    // Makes a new handler instead of updating the old one, and redraws even when none is left, so
    // that a removed text or shape goes from the map.
    handler = isNeeded ? std::make_unique<Handler>() : nullptr;
    if (handler)
        handler->UpdateView(record, position);
    Redraw();
}

} // namespace

Nokta::Nokta(MarkerPtr record, Vector2 position)
    : m_record(std::move(record))
    , m_position(position)
{
    // Both read the record and the position, so they run once those are set. The look is still
    // None, and stays so for a free point, which therefore shows no pin or dot.
    UpdateText();
    UpdateShape();
}

Nokta::Nokta(MapMarker& marker, Vector2 position, Color color)
    : Nokta(marker.Record(), position)
{
    m_marker = &marker;
    m_color = color.WithAlpha(1);
    m_visual = Visual::Vertex;
}

std::unique_ptr<Nokta> Nokta::PresentationInitialize(MarkerPtr record)
{
    // Read before the record is moved from. An empty coordinate list throws here.
    const Vector2 position = record->Coordinates.at(0);
    return std::unique_ptr<Nokta>(new Nokta(std::move(record), position));
}

Nokta::~Nokta()
{
    RemoveOutlines();
    Redraw();
}

void Nokta::SetPosition(Vector2 position)
{
    m_position = position;
    if (m_pointText)
        m_pointText->UpdatePosition(position);
    if (m_pointShape)
        m_pointShape->UpdatePosition(position);
    Redraw();
}

void Nokta::gorselDegistir(MarkerType type)
{
    switch (type) {
    case MarkerType::Point:
        m_visual = Visual::Pin;
        break;
    case MarkerType::Path:
        m_visual = Static::IsEditor ? Visual::Vertex : Visual::PresenterVertex;
        break;
    case MarkerType::Polygon:
        m_visual = Visual::Vertex;
        break;
    case MarkerType::PathPoint:
        m_visual = Visual::Stop;
        break;
    case MarkerType::POI:
        m_visual = Visual::FixedPin;
        break;
    }
    Redraw();
}

void Nokta::SetColor(Color color)
{
    // The point itself is opaque; the handlers get the colour with its alpha, which a shape uses.
    m_color = color.WithAlpha(1);
    if (m_pointText)
        m_pointText->UpdateColor(color);
    if (m_pointShape)
        m_pointShape->UpdateColor(color);
    Redraw();
}

void Nokta::UpdateText()
{
    UpdateHandler(m_pointText, m_record->IsTextElement, *m_record, m_position);
}

void Nokta::UpdateShape()
{
    UpdateHandler(m_pointShape, m_record->IsShapeElement, *m_record, m_position);
}

void Nokta::SetSelected(bool isSelected)
{
    m_isSelected = isSelected;
    if (!isSelected)
        DestroyMoveHandler();
    Redraw();
}

void Nokta::SetActive(bool isActive)
{
    m_isActive = isActive;
    Redraw();
}

void Nokta::SetVisibility(bool isVisible)
{
    if (m_record->MarkerType != MarkerType::POI)
        return;
    // Raised before the state changes, on showing as well as on dimming.
    MarkerEditingEvents::OnDeselectAllRequired.Raise();
    m_isDimmed = !isVisible;
    Redraw();
}

bool Nokta::IsVisible() const
{
    // A dimmed fixed point still counts as visible.
    return m_isActive && m_visual != Visual::None && Harita::ActiveCamera
           && Harita::ActiveCamera->Sees(m_position);
}

float Nokta::GetDefaultTextSize() const
{
    return OtomatikBoyut::MarkerScaleRatio;
}

std::vector<Vector2> Nokta::GetBounds() const
{
    // Without text or shape this gives the record's whole coordinate list, so a vertex of a path
    // is framed with its entire path.
    if (m_pointText)
        return m_pointText->GetBounds();
    return m_pointShape ? m_pointShape->GetBounds() : m_record->Coordinates;
}

std::optional<double> Nokta::HitDistance(const MapCamera& camera, QPointF viewportPoint) const
{
    const auto anchor = m_isActive && !m_isDimmed ? camera.Project(m_position) : std::nullopt;
    if (!anchor)
        return std::nullopt;

    // Marker units times map units per marker unit, divided by map units per pixel. At 16 pixels
    // per marker unit a pin is 32 pixels high, the middle of its head lies 20.5 above the tip, and
    // it is hit within 11.5 of either. A vertex has a radius of 5.8 there, so the least radius of
    // 11 counts.
    const double size = VisualSize() * OtomatikBoyut::RatioAt(camera.Altitude) / camera.UnitsPerPixel();
    const QPointF head = *anchor - QPointF(0, IsPin() ? size * MarkerPictures::PinHeadHeight : 0);
    const double radius = size * (IsPin() ? MarkerPictures::PinHeadWidth : 1) / 2;
    const double distance =
        std::min(QLineF(*anchor, viewportPoint).length(), QLineF(head, viewportPoint).length());
    return distance <= std::max(radius, LeastHitRadiusPixels) ? std::optional(distance) : std::nullopt;
}

void Nokta::CreateMoveHandler()
{
    if (!m_moveHandler)
        m_moveHandler = std::make_unique<MapMarkerPointEditorMoveHandler>(*this);
}

void Nokta::DestroyMoveHandler()
{
    m_moveHandler.reset();
}

void Nokta::CreateOutlines()
{
    // The presenter calls this whenever the camera stops, so running rings must not be started
    // again.
    if (!m_record->HasSizeEffect || Static::IsEditor || !m_outlineObjects.empty())
        return;
    for (const float delay : {0.0f, SecondRingDelaySeconds})
        m_outlineObjects.emplace_back().StartSizeLoop(m_record->ShapeSize, delay);
    MapDrawing::Invalidate(MapLayer::Moving);
}

void Nokta::RemoveOutlines()
{
    // The exchange empties the list and tells whether there was anything to redraw.
    if (!std::exchange(m_outlineObjects, {}).empty())
        MapDrawing::Invalidate(MapLayer::Moving);
}

Nokta::Visual Nokta::ShownVisual() const
{
    // Worked out anew on each call, so the pin comes back once text and shape are gone. A fixed
    // pin keeps its look.
    return m_visual == Visual::Pin && (m_pointText || m_pointShape) ? Visual::Vertex : m_visual;
}

float Nokta::VisualSize() const
{
    if (IsPin())
        return PinSize;
    // Must follow the pin check: a text marker's pin has already turned into a dot here, 0.4 units
    // wide instead of 2, while a fixed pin keeps its full size.
    if (m_pointText || m_pointShape)
        return GripSize;
    return m_visual == Visual::Stop ? StopSize : VertexSize;
}

void Nokta::Draw(MapPainter& painter) const
{
    if (!m_isActive)
        return;
    if (m_pointShape)
        m_pointShape->Draw(painter);
    if (m_pointText)
        m_pointText->Draw(painter);
    if (m_isSelected) {
        painter.DrawSprite(MarkerPictures::Dot(), m_position,
                           {.Size = SelectionHaloSize,
                            .Tint = MarkerPictures::SelectionColor.WithAlpha(0.28f),
                            .RimTint = MarkerPictures::SelectionColor,
                            .RimWidth = 0.06f});
    }
    DrawVisual(painter);
}

void Nokta::DrawVisual(MapPainter& painter) const
{
    const float alpha = m_isDimmed ? DimmedAlpha : 1;
    if (IsPin()) {
        const Color rim = m_visual == Visual::FixedPin ? FixedPinRimColor : Color::White();
        MarkerPictures::DrawPin(painter, m_position,
                                {.Size = PinSize,
                                 .Tint = m_color.WithAlpha(alpha),
                                 .RimTint = rim.WithAlpha(alpha),
                                 .RimWidth = 0.06f});
    } else if (m_visual == Visual::PresenterVertex) {
        painter.DrawSprite(MarkerPictures::Dot(), m_position, {.Size = VertexSize, .Tint = m_color});
    } else if (m_visual != Visual::None) {
        MarkerPictures::DrawDot(painter, m_position, VisualSize(), m_color);
    }
}

void Nokta::DrawOutlines(MapPainter& painter) const
{
    // Rings take the record's colour, not the one given to SetColor.
    for (const HaveYourOwnScale& ring : m_outlineObjects)
        ring.Draw(painter, m_position, m_record->Color);
}

} // namespace Dravik::VelantoConnect
