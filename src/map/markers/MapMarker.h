#pragma once

#include "map/markers/Cizgi.h"
#include "map/markers/ISelectable.h"
#include "map/markers/Nokta.h"
#include "model/tree/ViewLinks.h"

#include <QObject>
#include <QPointer>

namespace Dravik::VelantoConnect {

class MapMarkersContainer;

/// The object that shows one marker in the editor: its points, the line through them, and a polygon's area.
/// `MapMarkersContainer` makes and owns it; hold it by `QPointer`.
class MapMarker : public QObject, public IMarkerObject, public ISelectable
{
public:
    /// The object of a record, or null when it has none.
    static MapMarker* Of(const MapMarkerData& record) { return LinkedView<MapMarker>(record.MapMarker); }

    const MarkerPtr& Record() const { return m_record; }
    /// In drawing order. A finished polygon keeps only its first.
    const std::vector<std::unique_ptr<Nokta>>& Points() const { return m_points; }
    int SegmentCount() const { return m_line ? m_line->SegmentCount() : 0; }
    std::vector<Vector2> PointsToCoordinates() const;

    /// For a stop: its path.
    MapMarker* ParentMarker() const { return m_parentMarker; }
    /// For a path: its stops, in order.
    std::vector<MapMarker*> MarkersOnPath() const;
    /// Makes the object of a stop that lives and goes with this path. `Save` then stores it.
    MapMarker& AddMarkerOnPath(const PathPointData& stop);

    /// Appends a point, and the segment that leads to it.
    Nokta& AddPoint(Vector2 position);
    /// Returns false when that was the only point; the object is then removed.
    bool DeleteLastPoint();
    /// Settles the look by the record's type. With `save` the scene is saved, and with `add` also given the
    /// record.
    MapMarker& FinishMapMarkerDraw(bool save, bool add);
    void Save(bool isNew);
    /// Makes a polygon's area from the record's coordinates.
    void DrawMesh();

    /// Both take it off the map at once and delete it later. Its record reads as having no object.
    void Delete() override { Remove(); }
    void Remove() override;
    bool IsRemoved() const { return m_isRemoved; }

    /// Colours all of it, from the record or as given. A fixed point keeps its look.
    void rengi_guncelle() override;
    void rengi_guncelle(Color mainColor, Color outlineColor);
    /// These colour the points, the line with its stops, and the area.
    void noktalarin_rengini_degistir(Color color);
    void cizgi_rengi_degistir(Color color);
    void bolge_rengi_degistir(Color fillColor, Color outlineColor);
    /// These take the text and the shape from the record again.
    void noktalarin_yazisini_guncelle() override;
    void adi_guncelle() { noktalarin_yazisini_guncelle(); }
    void noktalarin_seklini_guncelle();
    /// The size in map units from which a new text or shape starts out.
    float noktalarin_varsayilan_boyutu() const;

    void SetSelected(bool isSelected) override;
    /// Dims a fixed point.
    void SetVisibility(bool isVisible);
    /// Acts as a click on it.
    void Select() override;
    /// Whether a label should show its name.
    bool IsNameVisible() const;

private:
    friend class MapMarkersContainer;

    struct Area
    {
        Outline Ring;
        Color Fill;
        std::optional<MapDrawing> Drawing;
    };

    MapMarker(MapMarkersContainer& container, MarkerPtr record);

    void ApplyFinishedLook();
    void RefreshRow() const;

    MapMarkersContainer& m_container;
    MarkerPtr m_record;
    std::vector<std::unique_ptr<Nokta>> m_points;
    std::unique_ptr<Cizgi> m_line;
    std::unique_ptr<Area> m_area;
    QPointer<MapMarker> m_parentMarker;
    std::vector<QPointer<MapMarker>> m_markersOnPath;
    bool m_isRemoved = false;
};

} // namespace Dravik::VelantoConnect
