/*
 * Changes which markers are selected, for all, none, a lasso or a given list. The selection itself
 * lives in the shared state, and SetSelected and Deselect change it one record or one list at a
 * time. The panel event is raised once after such a change, not per marker.
 */
#include "editor/commands/MarkerSelection.h"

#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "editor/markerlist/MarkerListItemView.h"
#include "map/markers/MapMarker.h"
#include "model/Records.h"
#include "model/geometry/DMath.h"
#include "platform/input/Input.h"
#include "storage/editing/MarkerEditing.h"

namespace Dravik::VelantoConnect {

namespace {

// Gives a list of its own, so the caller can change the selection while going through it. It is
// empty when the path has no view on the map.
std::vector<MarkerPtr> StopsBeside(const MapMarkerData& stop)
{
    std::vector<MarkerPtr> stops;
    if (const auto* path = LinkedView<MapMarker>(stop.ParentMapMarker)) {
        for (const MapMarker* other : path->MarkersOnPath())
            stops.push_back(other->Record());
    }
    return stops;
}

} // namespace

std::vector<MarkerPtr> MarkerSelection::All()
{
    return SelectedMarkers();
}

void MarkerSelection::DeselectAll()
{
    if (Input::GetKey(KeyCode::LeftShift))
        return;
    Clear();
    MarkerEditingEvents::OnPanelOutdated.Raise();
}

// Raises no event, so that a command can clear the selection midway and refresh the panel when it
// is done.
void MarkerSelection::Clear()
{
    Deselect(All());
}

void MarkerSelection::tumunu_sec()
{
    if (const auto& stops = Static::ActivePathPointSelections(); !stops.empty())
        Add(StopsBeside(*stops.front()));
    else if (const ScenePtr scene = SceneListView::ActiveScene())
        Add(scene->MapData->MapMarkers);
}

void MarkerSelection::Add(const std::vector<MarkerPtr>& markers)
{
    for (const MarkerPtr& marker : markers) {
        // Markers that are selected already are skipped, and those outside the list keep their
        // state.
        if (!marker->Selected)
            SetSelected(marker, true);
    }
    MarkerEditingEvents::OnPanelOutdated.Raise();
}

void MarkerSelection::ApplyLasso(const std::vector<Vector2>& ring, bool selects)
{
    const auto isInside = [&ring](Vector2 point) { return DMath::IsPointInPolygon(ring, point); };
    std::vector<MarkerPtr> enclosed;
    for (const MarkerPtr& marker : SceneListView::ActiveScene()->MapData->MapMarkers) {
        // One coordinate inside is enough: a line with five points and one of them in the ring
        // counts. A line that merely crosses the ring, with no point inside, does not.
        if (std::ranges::any_of(marker->Coordinates, isInside))
            enclosed.push_back(marker);
    }
    if (selects)
        return Add(enclosed);
    Deselect(std::move(enclosed));
    MarkerEditingEvents::OnPanelOutdated.Raise();
}

void MarkerSelection::moveCameraToSelectedMarker()
{
    const auto& selection = Static::ActiveMapMarkerSelections();
    if (selection.empty())
        return;
    // The camera moves through the click on the marker's row, so without a row nothing happens.
    if (auto* row = LinkedView<MarkerListItemView>(selection.front()->MapMarkerBox))
        row->OnClick();
}

} // namespace Dravik::VelantoConnect
