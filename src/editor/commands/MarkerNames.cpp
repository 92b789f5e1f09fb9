/*
 * Builds the texts that stand for one or several markers, asks for a new name and writes it to the
 * records. The first marker of a list stands for the kind of the whole list, which sets the
 * dialog's title and length limit. Asking and renaming are separate steps: Ask only hands the
 * entered text to its callback, and Rename checks the right to edit and saves.
 */
#include "editor/commands/MarkerNames.h"

#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "editor/commands/FixedPoints.h"
#include "map/markers/MapMarker.h"
#include "model/Records.h"
#include "storage/editing/TreeEditing.h"
#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr int LongestName = 60;
constexpr int LongestFixedPointName = 30;

QString DialogTitle(MarkerType type, std::size_t count)
{
    const QString number = QString::number(count);
    switch (type) {
    case MarkerType::POI:
        return count == 1 ? STR::POIName() : STR::POIsNames() + number + STR::POIs();
    case MarkerType::PathPoint:
        return count == 1 ? STR::PathPointName() : STR::PathPointsNames() + number + STR::PathPoints();
    default:
        return count == 1 ? STR::MarkerName() : STR::MapMarkersNames() + number + STR::MapMarkers();
    }
}

// Compares each marker with the first in the given field. The list must not be empty; a single
// marker gives true.
template <typename Field>
bool AllShare(const std::vector<MarkerPtr>& markers, Field MapMarkerData::* field)
{
    const MapMarkerData& first = *markers.front();
    return std::ranges::all_of(markers,
                               [&](const MarkerPtr& marker) { return (*marker).*field == first.*field; });
}

} // namespace

QString MarkerNames::Of(const MapMarkerData& marker)
{
    return marker.Name.isEmpty() ? STR::Unnamed() + ' ' + STR::MarMarkerTypeName[marker.MarkerType]
                                 : marker.Name;
}

QString MarkerNames::GetSelectionsName(const std::vector<MarkerPtr>& markers)
{
    const MapMarkerData& first = *markers.front();
    if (markers.size() == 1)
        return Of(first);

    // The order of the cases matters. Three unnamed pins give the count, "unnamed" and their type;
    // three pins with any name give the count, "different" and the type, even if they share that
    // name. A shared name is shown only across types, as in "3 Depot".
    const QString count = QString::number(markers.size()) + ' ';
    const QString typeName = STR::MarMarkerTypeName[first.MarkerType];
    const bool isOneName = AllShare(markers, &MapMarkerData::Name);
    const bool isOneType = AllShare(markers, &MapMarkerData::MarkerType);
    if (isOneName && first.Name.isEmpty())
        return count + STR::Unnamed() + ' ' + (isOneType ? typeName : STR::Marker());
    if (isOneType)
        return count + STR::diff() + ' ' + typeName;
    return count + (isOneName ? first.Name : STR::diffMarker());
}

bool MarkerNames::Ask(const std::vector<MarkerPtr>& markers, std::function<void(const QString&)> onConfirmed,
                      Action onCancelled)
{
    if (markers.empty())
        return false;

    const MapMarkerData& first = *markers.front();
    const int limit = first.MarkerType == MarkerType::POI ? LongestFixedPointName : LongestName;
    // Only a single marker has its present name in the field. Several start with an empty one,
    // since the entered name is meant for all of them.
    Araclar::metinGiris(DialogTitle(first.MarkerType, markers.size()),
                        markers.size() == 1 ? first.Name : QString(), {}, {}, std::move(onConfirmed),
                        std::move(onCancelled), false, limit, 0);
    return true;
}

void MarkerNames::Rename(const std::vector<MarkerPtr>& markers, const QString& name)
{
    // The empty list is ruled out before the right to edit is asked, and front() below relies on
    // that.
    const ScenePtr scene = markers.empty() ? nullptr : SceneToEdit();
    if (!scene)
        return;

    for (const MarkerPtr& marker : markers) {
        marker->Rename(name);
        // A fixed point is kept twice, as marker record and as entry of the presentation, and both
        // must get the name. Other markers have no entry and skip this.
        if (POIData* entry = FixedPoints::EntryOf(*marker))
            entry->Name = name;
    }
    // Stops belong to a path, whose view is found through the first of them. A path that has been
    // removed is not saved again.
    if (auto* path = LinkedView<MapMarker>(markers.front()->ParentMapMarker); path && !path->IsRemoved())
        path->Save(false);
    Save(scene);
}

} // namespace Dravik::VelantoConnect
