/*
 * Lets a point be dragged and writes the result to its record. Update runs at the start of each
 * frame: it tests the pointer, grabs on a press, moves the point with the pointer and calls Drop
 * once the button is up. Until then only the displayed position changes, so the record still holds
 * the old coordinate, which the destructor and the search for a fixed point rely on.
 */
#include "map/editing/MapMarkerPointEditorMoveHandler.h"

#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "map/markers/MapMarkersContainer.h"
#include "model/Records.h"
#include "platform/input/Input.h"
#include "storage/editing/TreeEditing.h"

namespace Dravik::VelantoConnect {

namespace {

// In marker units.
constexpr float HandleSize = 2.6f;
constexpr float ArrowsSize = 1.9f;

void StoreSceneMarker(MapMarkerData& record, Vector2 coordinate)
{
    record.Coordinates.at(0) = coordinate;
    if (const ScenePtr scene = SceneListView::ActiveScene())
        Save(scene);
}

void StoreFixedPoint(MapMarkerData& record, Vector2 coordinate)
{
    const PresentPtr present = Static::ActivePresent;
    if (!present)
        return;
    // The fixed point is recognised by the record's old coordinate, so the search has to come
    // before the record is changed. Both then get the new coordinate together, or the next drag
    // would not find it.
    const auto poi = std::ranges::find(present->POIs, record.Coordinates.at(0), &POIData::Coordinate);
    if (poi == present->POIs.end())
        return;

    poi->Coordinate = record.Coordinates[0] = coordinate;
    Save(present, true);
}

} // namespace

MapMarkerPointEditorMoveHandler::MapMarkerPointEditorMoveHandler(Nokta& point)
    : m_point(point)
    , m_drawing(MapLayer::Moving, [this](MapPainter& painter) { Draw(painter); })
{
    // Ahead of the camera and the tools, which must leave a press on the handle alone.
    FrameLoop::OnFrameStart.Attach(this, &MapMarkerPointEditorMoveHandler::Update);
}

MapMarkerPointEditorMoveHandler::~MapMarkerPointEditorMoveHandler()
{
    // Selection would otherwise stay blocked after the handle is gone.
    SetEntered(false);
    // A drag that is cut short has moved nothing.
    if (m_drag.IsHeld()) {
        m_point.IsDragging = false;
        m_point.SetPosition(m_point.Record()->Coordinates.front());
    }
}

void MapMarkerPointEditorMoveHandler::Update()
{
    // A held handle counts as entered wherever the pointer is, so selection stays blocked until
    // the drag is over.
    SetEntered(m_drag.IsHeld() || DragHandle::IsUnderPointer(m_point.Position(), HandleSize));
    if (m_entered && Input::GetMouseButtonDown(MouseButton::Left) && !m_point.Record()->Coordinates.empty()) {
        m_drag.Grab(m_point.Position());
        m_point.IsDragging = true;
    }
    if (!m_drag.IsHeld())
        return;

    // Moving before the button is tested makes the drop store the pointer's place in the frame of
    // the release.
    m_point.SetPosition(Vector2(m_drag.Position()));
    m_drawing.Invalidate();
    if (!Input::GetMouseButton(MouseButton::Left))
        Drop();
}

void MapMarkerPointEditorMoveHandler::SetEntered(bool entered)
{
    // Writing only on a change keeps an idle handler from overwriting the shared flag every frame.
    if (std::exchange(m_entered, entered) != entered)
        MapMarkersContainer::BlockSelection = entered;
}

void MapMarkerPointEditorMoveHandler::Drop()
{
    // From here on the drag has no position to ask for, so the coordinate to store is read from
    // the point.
    m_drag.Release();
    m_point.IsDragging = false;

    const MarkerPtr record = m_point.Record();
    if (record->MarkerType == MarkerType::POI)
        StoreFixedPoint(*record, m_point.Position());
    else
        StoreSceneMarker(*record, m_point.Position());
}

void MapMarkerPointEditorMoveHandler::Draw(MapPainter& painter) const
{
    MarkerPictures::DrawDot(painter, m_point.Position(), HandleSize,
                            MarkerPictures::SelectionColor.WithAlpha(0.8f));
    painter.DrawSprite(MarkerPictures::Move(), m_point.Position(), {.Size = ArrowsSize, .FacesCamera = true});
}

} // namespace Dravik::VelantoConnect
