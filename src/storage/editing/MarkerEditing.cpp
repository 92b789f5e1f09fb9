#include "storage/editing/MarkerEditing.h"

#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "model/Records.h"
#include "model/tree/ViewLinks.h"
#include "platform/input/Input.h"
#include "storage/editing/TreeEditing.h"

#include <unordered_set>

namespace Dravik::VelantoConnect {

namespace {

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

void DeselectIncompatible(const MapMarkerData& marker)
{
    const std::vector<MarkerPtr>* own = &SelectionFor(marker);
    for (const auto* selection : {&Static::ActiveMapMarkerSelections(), &Static::ActivePathPointSelections(),
                                  &Static::ActivePOISelections()}) {
        if (selection == own && marker.MarkerType != MarkerType::PathPoint)
            continue;
        for (const MarkerPtr& other : std::vector(*selection)) {
            if (selection != own || other->ParentMapMarker != marker.ParentMapMarker)
                SetSelected(other, false);
        }
    }
}

void tetiklendi(const MarkerPtr& marker)
{
    if (Input::GetKey(KeyCode::LeftShift)) {
        SetSelected(marker, !Holds(Static::ActiveMapMarkerSelections(), marker));
    } else if (Input::GetKey(KeyCode::LeftAlt)) {
        SetSelected(marker, false);
    } else if (Input::GetKey(KeyCode::LeftControl)) {
        SetSelected(marker, !marker->Selected);
    } else {
        MarkerEditingEvents::OnDeselectAllRequired.Raise();
        SetSelected(marker, true);
    }
}

void TakeOffTheMap(const MarkerPtr& marker)
{
    SetSelected(marker, false);
    if (auto* object = LinkedView<IMarkerObject>(marker->MapMarker))
        object->Delete();
}

void FinishRemoval(const ScenePtr& scene)
{
    if (scene)
        Save(scene);
    MarkerEditingEvents::OnListOutdated.Raise();
    MarkerEditingEvents::OnPanelOutdated.Raise();
}

} // namespace

void SetSelected(MarkerPtr marker, bool isSelected)
{
    std::vector<MarkerPtr>& selection = SelectionFor(*marker);
    if (isSelected) {
        DeselectIncompatible(*marker);
        // The flag spares the search, so that selecting thousands of markers stays linear.
        if (!marker->Selected || !Holds(selection, marker))
            selection.push_back(marker);
    } else {
        std::erase(selection, marker);
    }

    marker->Selected = isSelected;
    if (auto* row = LinkedView<IRecordRow>(marker->MapMarkerBox))
        row->SetSelection(isSelected);
    if (auto* object = LinkedView<IMarkerObject>(marker->MapMarker))
        object->SetSelected(isSelected);
}

void Select(const MarkerPtr& marker)
{
    SetSelected(marker, true);
}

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
    TakeOffTheMap(marker);
    MarkerEditingEvents::OnRowObsolete.Raise(marker);
}

void Duraklari_Sil(MarkerPtr path, std::vector<MarkerPtr> stops)
{
    for (const MarkerPtr& stop : stops) {
        TakeOffTheMap(stop);
        const PathPointData deleted = stop->ConvertToPathPoint();
        const auto found = std::ranges::find_if(
            path->PathPoints, [&](const PathPointData& point) { return point.Equals(deleted); });
        if (found != path->PathPoints.end())
            path->PathPoints.erase(found);
    }
    FinishRemoval(SceneListView::ActiveScene());
}

void AddMapMarkers(const ScenePtr& scene, const MarkerPtr& marker)
{
    marker->ParentScene = scene;
    Bilesenleri_Olustur(marker);
    if (Static::ActivePresent)
        MarkerEditingEvents::OnCachedTilesOutdated.Raise(Static::ActivePresent->Id);
    scene->MapData->MapMarkers.push_back(marker);
    Save(scene);
    MarkerEditingEvents::OnPanelOutdated.Raise();
}

void RemoveMapMarkers(const ScenePtr& scene, std::vector<MarkerPtr> markers)
{
    const std::unordered_set removed(markers.begin(), markers.end());
    const auto isRemoved = [&removed](const MarkerPtr& marker) { return removed.contains(marker); };
    std::erase_if(Static::ActiveMapMarkerSelections(), isRemoved);
    for (const MarkerPtr& marker : markers)
        Bilesenleri_Kaldir(marker);
    std::erase_if(scene->MapData->MapMarkers, isRemoved);
    FinishRemoval(scene);
}

} // namespace Dravik::VelantoConnect
