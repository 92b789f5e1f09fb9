/*
 * Owns the editor's marker objects, paints their points in one drawing and finds the point under
 * the pointer or nearest to a place. `Spawn` builds an object from a stored record, while `Create`
 * makes a bare one for the caller to fill. The order of the list is also the order of painting,
 * and the search under the pointer relies on that. Removed objects stay in the list, marked, until
 * `DeleteRemoved` erases them at the start of a frame.
 */
#include "map/markers/MapMarkersContainer.h"

#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "platform/input/Input.h"
#include "storage/editing/Permissions.h"
#include "ui/dialogs/RayBlocker.h"

namespace Dravik::VelantoConnect {

namespace {

/// The one selected marker or fixed point, if the user may move it.
MarkerPtr MovableSelection()
{
    const ScenePtr scene = SceneListView::ActiveScene();
    // A single marker in an owned scene comes first. Otherwise a single fixed point may do, and
    // for that the present must be owned, not the scene.
    if (Static::ActiveMapMarkerSelections().size() == 1 && scene && IsOwned(*scene))
        return Static::ActiveMapMarkerSelections().front();
    if (Static::ActivePOISelections().size() == 1 && Static::ActivePresent && IsOwned(*Static::ActivePresent))
        return Static::ActivePOISelections().front();
    return nullptr;
}

} // namespace

MapMarkersContainer::MapMarkersContainer(const MapCamera& camera)
    : m_camera(camera)
    , m_drawing(MapLayer::Points, [this](MapPainter& painter) {
        for (const auto& marker : m_markers) {
            for (const auto& point : marker->Points())
                point->Draw(painter);
        }
    })
{
    FrameLoop::OnFrameStart.Attach(this, &MapMarkersContainer::DeleteRemoved);
}

MapMarker& MapMarkersContainer::Create(MarkerPtr record)
{
    // The constructor is private and open to this class as a friend, so `make_unique` could not
    // call it. The list holds pointers, so the returned reference stays good when the list grows.
    return *m_markers.emplace_back(new MapMarker(*this, std::move(record)));
}

MapMarker& MapMarkersContainer::Spawn(MarkerPtr record)
{
    MapMarker& marker = Create(record);
    const bool isPath = record->MarkerType == MarkerType::Path;
    // A path gets a point for each coordinate, any other type for the first alone. The test for
    // empty guards `first(1)`, which is undefined on an empty span.
    const std::span<const Vector2> coordinates = record->Coordinates;
    for (const Vector2 coordinate : isPath || coordinates.empty() ? coordinates : coordinates.first(1))
        marker.AddPoint(coordinate);
    marker.FinishMapMarkerDraw(false, false);

    // Stops enter the list after their path, so their points are painted over the path's own and
    // win when both are hit at the same distance.
    if (isPath) {
        for (const PathPointData& stop : record->PathPoints)
            marker.AddMarkerOnPath(stop);
    }
    return marker;
}

std::vector<MapMarker*> MapMarkersContainer::LiveMarkers(bool fixedPoints) const
{
    std::vector<MapMarker*> spawned;
    for (const auto& marker : m_markers) {
        // Comparing the two booleans picks fixed points for true and all other types for false.
        if (!marker->IsRemoved() && (marker->Record()->MarkerType == MarkerType::POI) == fixedPoints)
            spawned.push_back(marker.get());
    }
    return spawned;
}

/// Of equally close points the earliest; `distanceOf` gives nothing for one that does not count.
template <typename Measure>
Nokta* MapMarkersContainer::Closest(Measure distanceOf) const
{
    Nokta* closest = nullptr;
    double least = std::numeric_limits<double>::infinity();
    for (const auto& marker : m_markers) {
        for (const auto& point : marker->Points()) {
            // Points of a removed marker are switched off, so they are not found while they wait
            // for deletion.
            const std::optional<double> distance = point->IsActive() ? distanceOf(*point) : std::nullopt;
            if (distance && *distance < least)
                std::tie(closest, least) = std::pair(point.get(), *distance);
        }
    }
    return closest;
}

Nokta* MapMarkersContainer::PointAt(QPointF viewportPoint) const
{
    // Of points at one place the latest, which is drawn on top, must win: each gets a growing head start.
    constexpr double HeadStartPixels = 1e-9;
    double headStart = 0;
    return Closest([&](const Nokta& point) {
        const auto distance = point.HitDistance(m_camera, viewportPoint);
        // Two points both 3 pixels away count as 3 - 1e-9 and 3 - 2e-9, so the later one is less
        // and wins. The step is small enough for a visible difference in distance still to decide.
        return distance ? std::optional(*distance - (headStart += HeadStartPixels)) : std::nullopt;
    });
}

Nokta* MapMarkersContainer::NearestPoint(Vector2d ground) const
{
    // There is no limit on the distance, so the result is null only when no point is active.
    return Closest(
        [ground](const Nokta& point) { return std::optional(Distance(ground, Vector2d(point.Position()))); });
}

void MapMarkersContainer::Update()
{
    // The key is ignored while a text field has the focus, where W is a letter to type, and while
    // a ray blocker is up.
    if (Input::GetKeyDown(KeyCode::W) && !Input::IsTextFieldFocused() && RayBlocker::Count() == 0)
        ToggleMoveHandler();
}

void MapMarkersContainer::DeleteRemoved()
{
    // The flag spares a walk through the list in frames where nothing was removed.
    if (std::exchange(m_hasRemovedMarkers, false))
        std::erase_if(m_markers, [](const auto& marker) { return marker->IsRemoved(); });
}

void MapMarkersContainer::ToggleMoveHandler() const
{
    const MarkerPtr record = MovableSelection();
    // Only a record with exactly one coordinate can be moved this way; one with several is left
    // alone.
    const MapMarker* marker = record && record->Coordinates.size() == 1 ? MapMarker::Of(*record) : nullptr;
    if (!marker || marker->Points().empty())
        return;

    Nokta& point = *marker->Points().front();
    if (point.HasMoveHandler())
        point.DestroyMoveHandler();
    else
        point.CreateMoveHandler();
}

} // namespace Dravik::VelantoConnect
