/*
 * Copies, pastes, duplicates, deletes and restyles the selected markers. A command that changes
 * the scene gets it from SceneToEdit and stops when that gives none. Copies wait in
 * Static::CopiedMapMarkers, and both kopyala and yapistir pass each record through GetNew, so
 * later steps match records by the equality of MarkerSet and not by remembered pointers. Events
 * then tell the marker list and the panel to renew themselves.
 */
#include "editor/commands/MarkerCommands.h"

#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "editor/commands/FixedPoints.h"
#include "editor/commands/MarkerSelection.h"
#include "editor/mapping/EditorHaritaModulu.h"
#include "map/markers/GroupPinFactory.h"
#include "map/markers/MapMarkersContainer.h"
#include "map/markers/MarkerLookup.h"
#include "model/Records.h"
#include "storage/editing/MarkerEditing.h"
#include "storage/editing/TreeEditing.h"
#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

namespace {

// Asked when no map marker is selected. Stops are tried first, then fixed points; with both lists
// empty, nothing at all is selected.
QString WhyNothingIsCopied()
{
    if (!Static::ActivePathPointSelections().empty())
        return STR::PathPointsCannotBeCopied();
    return Static::ActivePOISelections().empty() ? STR::NoAnyMarkersSelected() : STR::POIsCannotBeCopied();
}

/// Returns whether the scene lacked any of them.
bool AppendMissing(const ScenePtr& scene, const std::vector<MarkerPtr>& copied)
{
    std::vector<MarkerPtr>& markers = scene->MapData->MapMarkers;
    const std::size_t countBefore = markers.size();
    // The set starts with the scene's markers and takes in each copied one, so a marker that is
    // twice on the clipboard is added once. With three copied markers, one of them already in the
    // scene, the list grows by two and the result is true.
    MarkerSet present(markers.begin(), markers.end());
    for (const MarkerPtr& marker : copied) {
        if (present.insert(marker).second)
            markers.emplace_back(marker->GetNew())->ParentScene = scene;
    }
    return markers.size() > countBefore;
}

// Takes the list by value because it is cut down here, while the scene's own list must stay whole.
// Markers that the scene had before the paste are selected too if they equal a copied one.
void SelectEqualTo(const std::vector<MarkerPtr>& copied, std::vector<MarkerPtr> markers)
{
    const MarkerSet wanted(copied.begin(), copied.end());
    std::erase_if(markers, [&wanted](const MarkerPtr& marker) { return !wanted.contains(marker); });
    MarkerSelection::Add(markers);
}

/// The object of the copy; null when the selection is not one thing that can be duplicated.
MapMarker* Duplicate(const ScenePtr& scene, const std::vector<MarkerPtr>& selection)
{
    if (selection.size() != 1)
        return nullptr;
    const MapMarkerData& source = *selection.front();
    if (source.MarkerType == MarkerType::POI)
        return FixedPoints::Duplicate(source);
    // Group pins, shapes and lines end in null, and the caller then leaves the selection as it is.
    if (source.MarkerType == MarkerType::Point && !source.IsGroupMarker)
        return &MarkerCommands::AppendAndDraw(scene, source.GetNew());
    return nullptr;
}

void DeleteMapMarkers(const ScenePtr& scene, const std::vector<MarkerPtr>& markers)
{
    // The pins of groups are destroyed before the records leave the scene.
    for (const MarkerPtr& marker : markers) {
        if (marker->IsGroupMarker)
            GroupPinFactory::Instance()->DestroyEntityPin(*marker);
    }
    RemoveMapMarkers(scene, markers);
}

// The list must not be empty. The first stop gives the path for all of them, and without a view of
// that path nothing is deleted.
void DeleteStops(const std::vector<MarkerPtr>& stops)
{
    auto* path = LinkedView<MapMarker>(stops.front()->ParentMapMarker);
    if (!path)
        return;
    Duraklari_Sil(path->Record(), stops);
    // Two stops may share a place, so only the objects know which of them is left.
    path->Save(false);
}

} // namespace

bool MarkerCommands::kopyala()
{
    const auto& selection = Static::ActiveMapMarkerSelections();
    if (selection.empty()) {
        Araclar::uyariPenceresi(WhyNothingIsCopied());
        return false;
    }

    // Cleared only once there is something to copy, so a refused copy leaves the earlier clipboard
    // as it was.
    Static::CopiedMapMarkers.clear();
    for (const MarkerPtr& marker : selection)
        Static::CopiedMapMarkers.push_back(marker->GetNew());
    MarkerEditingEvents::OnPanelOutdated.Raise();
    return true;
}

void MarkerCommands::CutSelected()
{
    // The right to edit is asked before copying, so a refused cut does not touch the clipboard,
    // and nothing is deleted unless the copy succeeded.
    if (SceneToEdit() && kopyala())
        sil();
}

void MarkerCommands::yapistir()
{
    const ScenePtr scene = SceneToEdit();
    if (!scene || Static::CopiedMapMarkers.empty())
        return;
    if (!AppendMissing(scene, Static::CopiedMapMarkers)) {
        Araclar::uyariPenceresi(STR::AllMarkersOnClipboardAlreadyExistInTheTitle());
        return;
    }

    Save(scene);
    EditorHaritaModulu::Refresh();
    MarkerEditingEvents::OnListOutdated.Raise();
    // Selects from the scene's list, because the records on the clipboard are not the ones that
    // were added.
    SelectEqualTo(Static::CopiedMapMarkers, scene->MapData->MapMarkers);
}

void MarkerCommands::DuplicateSelected()
{
    const ScenePtr scene = SceneToEdit();
    if (!scene)
        return;

    if (MapMarker* copy = Duplicate(scene, MarkerSelection::All())) {
        // Not as a click: that would obey the Control key of the shortcut.
        MarkerSelection::Clear();
        Select(copy->Record());
        // A marker may have no points, and front() needs at least one.
        if (!copy->Points().empty())
            copy->Points().front()->CreateMoveHandler();
    }
    Save(scene);
    MarkerEditingEvents::OnListOutdated.Raise();
    MarkerEditingEvents::OnPanelOutdated.Raise();
}

bool MarkerCommands::sil()
{
    const ScenePtr scene = SceneToEdit();
    const std::vector<MarkerPtr> selection = MarkerSelection::All();
    if (!scene || selection.empty())
        return false;

    // The selection was taken as a list of its own, so it can be emptied before the records go.
    // The type of the first marker then decides for all, as only one kind is selected at a time.
    MarkerSelection::Clear();
    if (selection.front()->MarkerType == MarkerType::POI)
        FixedPoints::RemovePOIsAndSave(selection);
    else if (selection.front()->MarkerType == MarkerType::PathPoint)
        DeleteStops(selection);
    else
        DeleteMapMarkers(scene, selection);
    return true;
}

void MarkerCommands::renk(Color fill, Color outline, bool save)
{
    const ScenePtr scene = SceneToEdit();
    if (!scene)
        return;

    for (const MarkerPtr& marker : Static::ActiveMapMarkerSelections()) {
        // A fill with alpha 0.4 stays at 0.4 on a polygon or shape, but becomes 1 on a pin.
        const bool isArea = marker->MarkerType == MarkerType::Polygon || marker->IsShapeElement;
        marker->OutlineColor = outline;
        Recolor(*marker, isArea ? fill : fill.WithAlpha(1));
    }
    if (save)
        Save(scene);
}

void MarkerCommands::SaveOutlineVisibility(bool hideOutline)
{
    const ScenePtr scene = SceneToEdit();
    if (!scene)
        return;

    for (const MarkerPtr& marker : Static::ActiveMapMarkerSelections())
        marker->HideOutline = hideOutline;
    Save(scene);
}

MapMarker& MarkerCommands::AppendAndDraw(const ScenePtr& scene, MarkerPtr record)
{
    record->ParentScene = scene;
    // The list gets its copy of the pointer before the pointer is moved into Spawn; the other way
    // round it would get a moved-from one. The parent scene is set even earlier, so that it is
    // there when the marker is drawn.
    scene->MapData->MapMarkers.push_back(record);
    return MapMarkersContainer::Instance()->Spawn(std::move(record));
}

void MarkerCommands::Recolor(MapMarkerData& marker, Color color)
{
    marker.SetColor(color);
    if (!marker.IsGroupMarker)
        return;
    // A group's pin comes from the factory and has to be recoloured there. Its row is updated only
    // if the list has one for it at the moment.
    GroupPinFactory::Instance()->ChangeColor(marker);
    if (auto* row = LinkedView<IRecordRow>(marker.MapMarkerBox))
        row->UpdateView();
}

} // namespace Dravik::VelantoConnect
