/*
 * Keeps three shared selection lists, for points of interest, path points and other markers, in
 * step with each marker's `Selected` flag, list row and map object. A click or a removal ends in
 * `SetSelected`, which changes one list and then updates the views. Adding and removing also
 * change the scene's records and save them. Rows, lists and panels are not rebuilt here but asked
 * for through `MarkerEditingEvents`.
 */
#include "storage/editing/MarkerEditing.h"

#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "model/Records.h"
#include "model/tree/ViewLinks.h"
#include "platform/input/Input.h"
#include "storage/editing/TreeEditing.h"

#include <array>
#include <unordered_set>

namespace Dravik::VelantoConnect {

namespace {

// Gives the addresses of the lists themselves, so that callers can erase in place and tell one
// list from another by its address.
std::array<std::vector<MarkerPtr>*, 3> SelectionLists()
{
    return {&Static::ActiveMapMarkerSelections(), &Static::ActivePathPointSelections(),
            &Static::ActivePOISelections()};
}

std::vector<MarkerPtr>& SelectionFor(const MapMarkerData& marker)
{
    switch (marker.MarkerType) {
    case MarkerType::POI:
        return Static::ActivePOISelections();
    case MarkerType::PathPoint:
        return Static::ActivePathPointSelections();
    default:
        return Static::ActiveMapMarkerSelections();
    }
}

bool Holds(const std::vector<MarkerPtr>& markers, const MarkerPtr& marker)
{
    return std::ranges::find(markers, marker) != markers.end();
}

void ShowSelected(MapMarkerData& marker, bool isSelected)
{
    // The flag is stored even when the marker has no row or map object to show it.
    marker.Selected = isSelected;
    if (auto* row = LinkedView<IRecordRow>(marker.MapMarkerBox))
        row->SetSelection(isSelected);
    if (auto* object = LinkedView<IMarkerObject>(marker.MapMarker))
        object->SetSelected(isSelected);
}

// With stops of path A selected, another stop of A keeps them, while a stop of path B or a point
// of interest deselects them all.
void DeselectIncompatible(const MapMarkerData& marker)
{
    for (const auto* selection : SelectionLists()) {
        if (selection->empty())
            continue;
        // The selected stops all lie on one path, so the first speaks for them.
        const bool isOtherPath = marker.MarkerType == MarkerType::PathPoint
                                 && selection->front()->ParentMapMarker != marker.ParentMapMarker;
        if (selection != &SelectionFor(marker) || isOtherPath)
            Deselect(*selection);
    }
}

// The first held key in this order decides, so Shift wins over Alt, and Alt over Control.
void tetiklendi(const MarkerPtr& marker)
{
    if (Input::GetKey(KeyCode::LeftShift)) {
        SetSelected(marker, !Holds(Static::ActiveMapMarkerSelections(), marker));
    } else if (Input::GetKey(KeyCode::LeftAlt)) {
        SetSelected(marker, false);
    } else if (Input::GetKey(KeyCode::LeftControl)) {
        SetSelected(marker, !marker->Selected);
    } else {
        // Raised before the marker is selected, or the marker would be deselected along with the
        // rest.
        MarkerEditingEvents::OnDeselectAllRequired.Raise();
        SetSelected(marker, true);
    }
}

void TakeOffTheMap(const MarkerPtr& marker)
{
    // Deselected first, while the map object still exists to be told.
    SetSelected(marker, false);
    if (auto* object = LinkedView<IMarkerObject>(marker->MapMarker))
        object->Delete();
}

void FinishRemoval(const ScenePtr& scene)
{
    // Without a scene nothing is saved, but the views are still asked to update.
    if (scene)
        Save(scene);
    MarkerEditingEvents::OnListOutdated.Raise();
    MarkerEditingEvents::OnPanelOutdated.Raise();
}

} // namespace

// The marker is held by value: a reference into the selection would no longer name it once the
// erase below has shifted the list.
void SetSelected(MarkerPtr marker, bool isSelected)
{
    std::vector<MarkerPtr>& selection = SelectionFor(*marker);
    if (isSelected) {
        // Done before the marker is added, while the first entry still tells which path the
        // selection belongs to.
        DeselectIncompatible(*marker);
        // The flag spares the search, so that selecting thousands of markers stays linear.
        if (!marker->Selected || !Holds(selection, marker))
            selection.push_back(marker);
    } else {
        std::erase(selection, marker);
    }

    ShowSelected(*marker, isSelected);
}

// Works on a copy, because `DeselectIncompatible` passes one of the very lists that are erased
// from here.
void Deselect(std::vector<MarkerPtr> markers)
{
    if (markers.empty())
        return;

    const std::unordered_set leaving(markers.begin(), markers.end());
    for (auto* selection : SelectionLists())
        std::erase_if(*selection, [&](const MarkerPtr& marker) { return leaving.contains(marker); });
    for (const MarkerPtr& marker : markers)
        ShowSelected(*marker, false);
}

std::vector<MarkerPtr> SelectedMarkers()
{
    std::vector<MarkerPtr> all;
    for (const auto* selection : SelectionLists())
        all.insert(all.end(), selection->begin(), selection->end());
    return all;
}

void Select(const MarkerPtr& marker)
{
    SetSelected(marker, true);
}

// By value, since deselecting everything may empty the list that the caller's reference points
// into.
void tiklandi(MarkerPtr marker)
{
    tetiklendi(marker);
    MarkerEditingEvents::OnPanelOutdated.Raise();
}

void Bilesenleri_Olustur(const MarkerPtr& marker)
{
    MarkerEditingEvents::OnRowRequired.Raise(marker);
}

void Bilesenleri_Kaldir(MarkerPtr marker)
{
    // The row is given up last, because deselecting still updates it.
    TakeOffTheMap(marker);
    MarkerEditingEvents::OnRowObsolete.Raise(marker);
}

void Duraklari_Sil(MarkerPtr path, std::vector<MarkerPtr> stops)
{
    for (const MarkerPtr& stop : stops) {
        TakeOffTheMap(stop);
        const PathPointData deleted = stop->ConvertToPathPoint();
        // A stop's marker is not itself in the path, so its record is found by equality. Only the
        // first match goes: of two equal points, one marker removes one. A stop without a match is
        // just taken off the map.
        const auto found = std::ranges::find_if(
            path->PathPoints, [&](const PathPointData& point) { return point.Equals(deleted); });
        if (found != path->PathPoints.end())
            path->PathPoints.erase(found);
    }
    FinishRemoval(SceneListView::ActiveScene());
}

void AddMapMarkers(const ScenePtr& scene, const MarkerPtr& marker)
{
    // Set first, because the listeners that create the row already receive the marker.
    marker->ParentScene = scene;
    Bilesenleri_Olustur(marker);
    if (Static::ActivePresent)
        MarkerEditingEvents::OnCachedTilesOutdated.Raise(Static::ActivePresent->Id);
    scene->MapData->MapMarkers.push_back(marker);
    // Saved only once the marker is in the scene's list, so that it is part of what is written.
    Save(scene);
    MarkerEditingEvents::OnPanelOutdated.Raise();
}

void RemoveMapMarkers(const ScenePtr& scene, std::vector<MarkerPtr> markers)
{
    const std::unordered_set removed(markers.begin(), markers.end());
    const auto isRemoved = [&removed](const MarkerPtr& marker) { return removed.contains(marker); };
    // One pass drops them all, which leaves `SetSelected` a shorter list to search for each marker
    // below.
    std::erase_if(Static::ActiveMapMarkerSelections(), isRemoved);
    for (const MarkerPtr& marker : markers)
        Bilesenleri_Kaldir(marker);
    std::erase_if(scene->MapData->MapMarkers, isRemoved);
    FinishRemoval(scene);
}

} // namespace Dravik::VelantoConnect
