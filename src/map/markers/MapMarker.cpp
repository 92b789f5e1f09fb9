/*
 * Builds and changes the editor object of one marker record. Points are added one by one,
 * `FinishMapMarkerDraw` settles them into the look of the record's type, and `Save` gathers a
 * path's stops into its record and stores the scene. Path and stop are separate objects of the
 * container that refer to each other by weak pointers. Colours pass down from a path to its stops,
 * while saving passes up from a stop to its path. `Remove` hides and marks the object at once, and
 * the container erases it later.
 */
#include "map/markers/MapMarker.h"

#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "map/markers/MapMarkersContainer.h"
#include "map/markers/OtomatikBoyut.h"
#include "storage/editing/MarkerEditing.h"
#include "storage/editing/TreeEditing.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float LeastAreaAlpha = 0.3f;
constexpr float HiddenAreaAlpha = 0.1f;

} // namespace

MapMarker::MapMarker(MapMarkersContainer& container, MarkerPtr record)
    : m_container(container)
    , m_record(std::move(record))
{
    m_record->MapMarker = this;
}

std::vector<Vector2> MapMarker::PointsToCoordinates() const
{
    std::vector<Vector2> coordinates;
    for (const auto& point : m_points)
        coordinates.push_back(point->Position());
    return coordinates;
}

std::vector<MapMarker*> MapMarker::MarkersOnPath() const
{
    std::vector<MapMarker*> stops;
    for (MapMarker* stop : m_markersOnPath) {
        // The weak pointer is null once a stop has been deleted. A removed stop lives on until the
        // container clears up, so it has to be left out by its mark.
        if (stop && !stop->IsRemoved())
            stops.push_back(stop);
    }
    return stops;
}

MapMarker& MapMarker::AddMarkerOnPath(const PathPointData& stop)
{
    const MarkerPtr record = stop.ToMapMarker(MapMarkersContainer::DefaultMarkerColor);
    record->ParentMapMarker = this;

    MapMarker& marker = m_container.Create(record);
    // Set before the finish below, which gives the stop its path's colour through this link.
    marker.m_parentMarker = this;
    m_markersOnPath.emplace_back(&marker);
    marker.AddPoint(stop.Coordinate);
    return marker.FinishMapMarkerDraw(false, false);
}

Nokta& MapMarker::AddPoint(Vector2 position)
{
    // The first point makes no line, the second starts it with one segment, and later ones extend
    // it. This comes before the new point is stored, since `back()` must still be the previous
    // one. While drawing, the line so holds one position for each point, also after
    // `DeleteLastPoint`.
    if (!m_points.empty()) {
        if (!m_line) {
            m_line = std::make_unique<Cizgi>(MapLayer::Paths);
            m_line->UpdateLine(m_points.back()->Position(), position, m_record.get());
        } else {
            m_line->AddPosition(position);
        }
    }
    return *m_points.emplace_back(
        std::make_unique<Nokta>(*this, position, MapMarkersContainer::DefaultMarkerColor));
}

bool MapMarker::DeleteLastPoint()
{
    // With no points there is nothing to take away, and the object counts as still there.
    if (m_points.empty())
        return true;

    m_points.pop_back();
    if (m_line)
        m_line->RemoveLastPosition();
    if (m_points.empty())
        Remove();
    return !IsRemoved();
}

MapMarker& MapMarker::FinishMapMarkerDraw(bool save, bool add)
{
    // Coordinates that the record already has win over the points. A spawned polygon has a single
    // point, which must not replace its ring.
    if (m_record->Coordinates.empty())
        m_record->Coordinates = PointsToCoordinates();
    ApplyFinishedLook();
    if (save)
        Save(add);
    m_container.OnMarkerFinished.Raise();
    return *this;
}

void MapMarker::ApplyFinishedLook()
{
    for (const auto& point : m_points)
        point->gorselDegistir(m_record->MarkerType);
    noktalarin_rengini_degistir(m_parentMarker ? m_parentMarker->Record()->Color : m_record->Color);

    if (m_record->MarkerType == MarkerType::Polygon) {
        DrawMesh();
        m_line.reset();
        // The area is built from the record's coordinates, so the other points can go. The `min`
        // keeps an empty list empty, where a plain resize to 1 would add a null pointer.
        m_points.resize(std::min<std::size_t>(m_points.size(), 1));
    } else if (m_record->MarkerType == MarkerType::Path) {
        // The first and last points are left alone: of four points, this reaches the second and
        // third. Writing `i + 1 < size()` avoids `size() - 1`, which would wrap around on an empty
        // list.
        for (std::size_t i = 1; i + 1 < m_points.size(); ++i)
            m_points[i]->SetActive(!Static::IsEditor);
        cizgi_rengi_degistir(m_record->Color);
    }
}

void MapMarker::Save(bool isNew)
{
    // The list is rebuilt from the stop objects still on the map, so stops that were removed drop
    // out of the record here.
    if (m_record->MarkerType == MarkerType::Path) {
        m_record->PathPoints.clear();
        for (const MapMarker* stop : MarkersOnPath())
            m_record->PathPoints.push_back(stop->Record()->ConvertToPathPoint());
    }
    // A stop is stored among its path's `PathPoints`, so the path must gather its stops again for
    // the change to be kept.
    if (m_parentMarker)
        m_parentMarker->Save(false);

    const ScenePtr scene = SceneListView::ActiveScene();
    // Without an active scene the records are up to date, but nothing is written.
    if (!scene)
        return;
    if (isNew)
        AddMapMarkers(scene, m_record);
    else
        RefreshRow();
    // Qualified because the member `Save` hides the function that takes a scene.
    VelantoConnect::Save(scene);
}

void MapMarker::DrawMesh()
{
    m_area = std::make_unique<Area>();
    m_area->Ring = Outline(m_record->Coordinates, true);
    // The callback holds the address of the `Area`, which stays put on the heap. The drawing is a
    // member of that same `Area`, so both go together.
    m_area->Drawing.emplace(MapLayer::Areas, [area = m_area.get()](MapPainter& painter) {
        painter.FillBareArea(area->Ring, {area->Fill});
    });
    bolge_rengi_degistir(m_record->Color, m_record->OutlineColor);
}

void MapMarker::Remove()
{
    // Marked before the stops are removed, so a repeated or nested call returns at once.
    if (std::exchange(m_isRemoved, true))
        return;
    for (MapMarker* stop : MarkersOnPath())
        stop->Remove();

    // The points stay until the object goes: whoever removes it may have come here through one of them.
    for (const auto& point : m_points) {
        point->SetActive(false);
        point->DestroyMoveHandler();
    }
    m_line.reset();
    m_area.reset();
    // The record may have been given a newer object in the meantime, and that link must stay.
    if (m_record->MapMarker == this)
        m_record->MapMarker = nullptr;
    m_container.DeleteLater();
}

void MapMarker::rengi_guncelle()
{
    // A stop shows the colour of its path, not the one in its own record.
    rengi_guncelle(m_parentMarker ? m_parentMarker->Record()->Color : m_record->Color,
                   m_record->OutlineColor);
}

void MapMarker::rengi_guncelle(Color mainColor, Color outlineColor)
{
    if (m_record->MarkerType == MarkerType::POI)
        return;
    noktalarin_rengini_degistir(mainColor);
    cizgi_rengi_degistir(mainColor);
    bolge_rengi_degistir(mainColor, outlineColor);
}

void MapMarker::noktalarin_rengini_degistir(Color color)
{
    for (const auto& point : m_points) {
        point->UpdateText();
        point->SetColor(color);
    }
    RefreshRow();
}

void MapMarker::cizgi_rengi_degistir(Color color)
{
    if (m_line)
        m_line->rengiGuncelle(color);
    for (MapMarker* stop : MarkersOnPath())
        stop->noktalarin_rengini_degistir(color);
}

void MapMarker::bolge_rengi_degistir(Color fillColor, Color /*outlineColor*/)
{
    if (!m_area)
        return;
    // A visible area with alpha 0.1 is filled at 0.3 and one with 0.8 stays at 0.8; a hidden one
    // gets 0.1 whatever its colour.
    m_area->Fill =
        fillColor.WithAlpha(m_record->IsVisible ? std::max(fillColor.a, LeastAreaAlpha) : HiddenAreaAlpha);
    m_area->Drawing->Invalidate();
}

void MapMarker::noktalarin_yazisini_guncelle()
{
    for (const auto& point : m_points)
        point->UpdateText();
    RefreshRow();
}

void MapMarker::noktalarin_seklini_guncelle()
{
    for (const auto& point : m_points)
        point->UpdateShape();
    RefreshRow();
}

float MapMarker::noktalarin_varsayilan_boyutu() const
{
    return m_points.empty() ? OtomatikBoyut::MarkerScaleRatio : m_points.front()->GetDefaultTextSize();
}

void MapMarker::SetSelected(bool isSelected)
{
    for (const auto& point : m_points)
        point->SetSelected(isSelected);
    if (m_line)
        m_line->sec_birak(isSelected);
}

void MapMarker::SetVisibility(bool isVisible)
{
    for (const auto& point : m_points)
        point->SetVisibility(isVisible);
}

void MapMarker::Select()
{
    tiklandi(m_record);
}

bool MapMarker::IsNameVisible() const
{
    // The test for points must precede `front()` below. The first point speaks for the whole
    // marker: while it is hidden or dragged, the name is not shown.
    if (m_record->IsTextElement || m_record->IsShapeElement || m_record->Name.isEmpty() || m_points.empty())
        return false;
    return m_points.front()->IsVisible() && !m_points.front()->IsDragging;
}

void MapMarker::RefreshRow() const
{
    if (auto* row = LinkedView<IRecordRow>(m_record->MapMarkerBox))
        row->UpdateView();
}

} // namespace Dravik::VelantoConnect
