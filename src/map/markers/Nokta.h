#pragma once

#include "map/markers/HaveYourOwnScale.h"
#include "map/markers/PointShapeHandler.h"
#include "map/markers/PointTextHandler.h"
#include "model/tree/MapMarkerData.h"

#include <memory>

namespace Dravik::VelantoConnect {

class MapMarker;
class MapMarkerPointEditorMoveHandler;

/// A point: a pin, a vertex of a path or polygon, a stop or a fixed point. Its owner draws it.
class Nokta
{
public:
    /// A point of a marker object, which looks like a vertex until the marker is finished.
    Nokta(MapMarker& marker, Vector2 position, Color color);
    /// A free point of the presenter, which shows only its record's text, shape and rings.
    static std::unique_ptr<Nokta> PresentationInitialize(MarkerPtr record);
    ~Nokta();

    /// Null for a free point.
    MapMarker* Marker() const { return m_marker; }
    const MarkerPtr& Record() const { return m_record; }
    Vector2 Position() const { return m_position; }
    /// Takes the text or shape along. The record stays as it is.
    void SetPosition(Vector2 position);

    /// Takes the look of that kind of marker.
    void gorselDegistir(MarkerType type);
    void SetColor(Color color);
    Color GetColor() const { return m_color; }
    void UpdateText();
    void UpdateShape();
    void SetSelected(bool isSelected);
    bool IsSelected() const { return m_isSelected; }
    /// An inactive point is neither drawn nor picked.
    void SetActive(bool isActive);
    bool IsActive() const { return m_isActive; }
    /// Dims a fixed point and keeps it from being picked; other points ignore it.
    void SetVisibility(bool isVisible);
    /// Whether it shows in the view.
    bool IsVisible() const;

    float GetDefaultTextSize() const;
    /// The map points that frame it.
    std::vector<Vector2> GetBounds() const;
    /// How many pixels a viewport point is from it, if it is close enough to pick it.
    std::optional<double> HitDistance(const MapCamera& camera, QPointF viewportPoint) const;

    void CreateMoveHandler();
    void DestroyMoveHandler();
    bool HasMoveHandler() const { return m_moveHandler != nullptr; }
    bool IsDragging = false;

    /// Starts the rings of a record with a size effect, once.
    void CreateOutlines();
    void RemoveOutlines();

    void Draw(MapPainter& painter) const;
    void DrawOutlines(MapPainter& painter) const;

private:
    enum class Visual { None, Pin, FixedPin, Vertex, PresenterVertex, Stop };

    Nokta(MarkerPtr record, Vector2 position);

    /// A pin would cover the text or shape, so such a point shows as a small dot.
    Visual ShownVisual() const;
    float VisualSize() const;
    bool IsPin() const { return ShownVisual() == Visual::Pin || ShownVisual() == Visual::FixedPin; }
    void DrawVisual(MapPainter& painter) const;

    MapMarker* m_marker = nullptr;
    MarkerPtr m_record;
    Vector2 m_position;
    Color m_color;
    Visual m_visual = Visual::None;
    bool m_isActive = true;
    bool m_isSelected = false;
    bool m_isDimmed = false;
    /// Most points are plain vertices, so these exist only where they are needed.
    std::unique_ptr<PointTextHandler> m_pointText;
    std::unique_ptr<PointShapeHandler> m_pointShape;
    std::unique_ptr<MapMarkerPointEditorMoveHandler> m_moveHandler;
    std::vector<HaveYourOwnScale> m_outlineObjects;
};

} // namespace Dravik::VelantoConnect
