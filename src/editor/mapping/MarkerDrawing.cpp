/*
 * Runs mouse drawing as a state machine that `cizimGuncelle` advances frame by frame. With no
 * drawing under way, a left click selects, and a right press starts a marker or puts a stop on the
 * single selected path. During a drawing the marker already exists on the map and grows point by
 * point, while `HandleClick` decides between adding a point and ending. Whichever way a drawing
 * ends, `SetDrawStatus` drops the marker pointer and the rubber band together.
 */
#include "editor/mapping/MarkerDrawing.h"

#include "core/state/Static.h"
#include "editor/commands/EditRights.h"
#include "editor/commands/MarkerSelection.h"
#include "editor/mapping/EditorHaritaModuluAraclari.h"
#include "editor/screen/EditorAyarlari.h"
#include "map/camera/EditorCamera.h"
#include "map/markers/MapMarkersContainer.h"
#include "map/markers/OtomatikBoyut.h"
#include "model/Records.h"
#include "platform/input/Input.h"
#include "storage/editing/MarkerEditing.h"
#include "ui/help/FareMetni.h"

namespace Dravik::VelantoConnect {

namespace {

// Wider than the detector's default of 3: a release 8 pixels from the press still places a point
// here, but selects nothing outside a drawing.
constexpr double DrawingClickPixels = 10;
/// In marker units.
constexpr float SnapDistance = 50;
constexpr std::size_t LeastPolygonPoints = 3;

MapMarker* SelectedPath()
{
    if (!EditorHaritaModuluAraclari::IsSinglePathSelected())
        return nullptr;
    return MapMarker::Of(*Static::ActiveMapMarkerSelections().front());
}

// Without Control, a click beside the points finds no target and so clears the selection.
void SelectClickedMarker()
{
    if (const Nokta* target = MapInput::FindTargetCollider())
        tiklandi(target->Record());
    else
        MarkerSelection::DeselectAll();
}

void AddStop(MapMarker& path, Vector2 position)
{
    path.AddMarkerOnPath({.Coordinate = position});
    path.Save(false);
}

} // namespace

void MarkerDrawing::cizimGuncelle(Mode mode)
{
    // Comes first because both states below ask for a click in this same frame.
    m_clicks.WatchPress(mode.IsMouseFree);
    // The marker can disappear while it is being drawn: the `QPointer` is then null, or the object
    // reports its removal. The drawing step dereferences it without a further test.
    if (m_status == MapStatus::WorkingOnMarker && (!m_mapMarkerInDraw || m_mapMarkerInDraw->IsRemoved()))
        Cancel();

    if (m_status == MapStatus::WorkingOnMarker)
        update_CizimBekleniyor(mode.MayEndAsPoint);
    else
        update_YeniGostergeBekleniyor(mode.IsMouseFree);
}

void MarkerDrawing::Cancel()
{
    // The marker has to be deleted before the status changes, which clears the pointer to it.
    if (m_mapMarkerInDraw)
        m_mapMarkerInDraw->Delete();
    m_imlec.Hide();
    SetDrawStatus(MapStatus::ReadyForNewMarker);
}

void MarkerDrawing::SetDrawStatus(MapStatus state)
{
    m_status = state;
    if (state == MapStatus::ReadyForNewMarker) {
        m_mapMarkerInDraw = nullptr;
        m_rubberBand.reset();
    }
}

void MarkerDrawing::update_YeniGostergeBekleniyor(bool isMouseFree)
{
    const auto ground = isMouseFree ? MapInput::CastRay() : std::nullopt;
    // Called even without ground, because it also hides the ring once the pointer has left the map
    // or the mouse is not free.
    const auto pointOnLine = SnapToSelectedPath(ground);
    if (!ground)
        return;

    if (m_clicks.IsClick()) {
        SelectClickedMarker();
    } else if (Input::GetMouseButtonDown(MouseButton::Right) && SceneToEdit()) {
        // `pointOnLine` has a value just when `SelectedPath` found an object, so the dereference
        // below holds. With a path selected but the pointer too far from it, the press does
        // nothing.
        if (!EditorHaritaModuluAraclari::IsSinglePathSelected())
            StartMapMarkerDraw(*ground);
        else if (pointOnLine)
            AddStop(*SelectedPath(), *pointOnLine);
    }
}

std::optional<Vector2> MarkerDrawing::SnapToSelectedPath(std::optional<Vector2> ground)
{
    if (const MapMarker* path = SelectedPath(); path && ground && path->SegmentCount() > 0) {
        const Vector2 pointOnLine = EditorHaritaModuluAraclari::GetClosestPoint(*path, *ground);
        // The reach grows with the marker scale: at a ratio of 0.5 it is 25 units.
        if (Distance(pointOnLine, *ground) <= OtomatikBoyut::MarkerScaleRatio * SnapDistance) {
            m_imlec.Show(pointOnLine);
            return pointOnLine;
        }
    }
    m_imlec.Hide();
    return std::nullopt;
}

void MarkerDrawing::StartMapMarkerDraw(Vector2 position)
{
    // Holds back `WorkingOnMarker` until the marker has its first point, since the drawing step
    // reads the last point unasked.
    SetDrawStatus(MapStatus::BeginningMarker);

    // The way it is finished settles its type.
    const auto record = std::make_shared<MapMarkerData>();
    record->MarkerType = MarkerType::Polygon;
    record->Color = EditorAyarlari::DefaultMarkerColor;
    record->OutlineColor = EditorAyarlari::DefaultOutlineColor;
    m_mapMarkerInDraw = &MapMarkersContainer::Instance()->Create(record);
    m_mapMarkerInDraw->AddPoint(position);

    SetDrawStatus(MapStatus::WorkingOnMarker);
}

void MarkerDrawing::update_CizimBekleniyor(bool mayEndAsPoint)
{
    const auto ground = MapInput::CastRay();
    if (!ground) {
        // Off the map just the line to the pointer goes; the points stay and the drawing continues
        // when the pointer returns.
        m_rubberBand.reset();
        return;
    }

    FareMetni::Instance().Gizle();
    // The double click that ends a path must not also zoom its last point away from under the pointer.
    if (Input::GetMouseButton(MouseButton::Left) || Input::GetMouseButtonUp(MouseButton::Left))
        EditorCamera::Instance()->StopMovement();

    if (m_clicks.IsClick(DrawingClickPixels)) {
        HandleClick(*ground, mayEndAsPoint);
    } else if (Input::GetMouseButtonDown(MouseButton::Right)) {
        // When `DeleteLastPoint` returns false the drawing is over. The pointer is then dropped
        // without the `Delete` that `Cancel` would call.
        if (SceneToEdit() && !m_mapMarkerInDraw->DeleteLastPoint())
            SetDrawStatus(MapStatus::ReadyForNewMarker);
    } else {
        if (!m_rubberBand)
            m_rubberBand.emplace();
        m_rubberBand->UpdateLine(m_mapMarkerInDraw->Points().back()->Position(), *ground,
                                 m_mapMarkerInDraw->Record().get());
    }
}

// The order of the cases matters: with one point, first and last are the same, so the pin is
// settled before the path. A double click on free ground ends a path, as its first click adds a
// point and its second hits that point. With two points, a click on the first does nothing.
void MarkerDrawing::HandleClick(Vector2 ground, bool mayEndAsPoint)
{
    const Nokta* target = MapInput::FindTargetCollider();
    const auto& points = m_mapMarkerInDraw->Points();

    if (!target || target->Marker() != m_mapMarkerInDraw) {
        NoktaOlusturOnaylandi(ground);
    } else if (points.size() == 1) {
        if (mayEndAsPoint)
            Finish(MarkerType::Point);
    } else if (target == points.back().get()) {
        Finish(MarkerType::Path);
    } else if (target == points.front().get() && points.size() >= LeastPolygonPoints) {
        CloseRing();
    }
}

// A point whose segment would cross the line is refused silently, and the drawing goes on from the
// old last point.
void MarkerDrawing::NoktaOlusturOnaylandi(Vector2 position)
{
    if (!WouldCross(position))
        m_mapMarkerInDraw->AddPoint(position);
}

bool MarkerDrawing::WouldCross(Vector2 nextPoint) const
{
    const auto& points = m_mapMarkerInDraw->Points();
    // Two points make one segment, which shares its end with the new one, so the test starts at
    // three.
    return points.size() >= LeastPolygonPoints
           && EditorHaritaModuluAraclari::IsIntersectingWithMapMarker(*m_mapMarkerInDraw,
                                                                      points.back()->Position(), nextPoint);
}

void MarkerDrawing::CloseRing()
{
    // Copied, because the lasso still needs the coordinates after `Cancel` has deleted the marker.
    const std::vector<Vector2> ring = m_mapMarkerInDraw->PointsToCoordinates();
    // The closing segment, from the last point back to the first, must not cross the line either.
    if (WouldCross(ring.front()))
        return;

    const bool selects = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    const bool deselects = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    if (selects || deselects) {
        Cancel();
        // With both Shift and Alt held, Shift wins and the lasso selects.
        MarkerSelection::ApplyLasso(ring, selects);
    } else {
        Finish(MarkerType::Polygon);
    }
}

void MarkerDrawing::Finish(MarkerType type)
{
    // The reference is taken before the status change clears the pointer. The type is set before
    // `FinishMapMarkerDraw`, and whatever that call sets off finds this object ready for a new
    // marker.
    MapMarker& marker = *m_mapMarkerInDraw;
    SetDrawStatus(MapStatus::ReadyForNewMarker);
    marker.Record()->MarkerType = type;
    marker.FinishMapMarkerDraw(true, true);
}

} // namespace Dravik::VelantoConnect
