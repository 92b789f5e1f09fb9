/*
 * Turns map pins into the open presentation's fixed points, and draws, marks, duplicates and
 * removes those. The presentation's POIs list is what gets saved, and the markers on the map are
 * drawn from it, so an edit has to change both. A marker holds no link to its entry: the entry is
 * looked up by comparing the marker's POI form with the list.
 */
#include "editor/commands/FixedPoints.h"

#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "map/markers/MapMarkersContainer.h"
#include "model/Records.h"
#include "platform/system/Log.h"
#include "storage/editing/MarkerEditing.h"
#include "storage/editing/TreeEditing.h"
#include "ui/Araclar.h"
#include "ui/registry/RuntimeAssets.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

namespace {

/// A fixed point has one place, so a group marker would lose all its others.
bool CanBecomeFixed(const MarkerPtr& marker)
{
    return marker->MarkerType == MarkerType::Point && !marker->IsGroupMarker && !marker->Coordinates.empty();
}

/// Where a duplicate still lies on its source, the entry that also has the marker's name.
auto FindEntryToRemove(std::vector<POIData>& entries, const MapMarkerData& marker)
{
    const POIData wanted = marker.ConvertToPOI();
    const auto isAtPlace = [&](const POIData& entry) { return entry.Equals(wanted); };
    // Two entries can share a place. With "A" and "B" on one spot, removing the marker named B
    // takes B's entry out and leaves A's. When no entry there has the name, the first one at the
    // place is taken.
    const auto named = std::ranges::find_if(
        entries, [&](const POIData& entry) { return isAtPlace(entry) && entry.Name == wanted.Name; });
    return named != entries.end() ? named : std::ranges::find_if(entries, isAtPlace);
}

} // namespace

void FixedPoints::DrawAll()
{
    if (!Static::ActivePresent) {
        Log::Error("Veritabanı okunamadı");
        return;
    }
    for (const POIData& poi : Static::ActivePresent->POIs)
        StartMapMarkerDrawPOI(poi);
}

MapMarker& FixedPoints::StartMapMarkerDrawPOI(const POIData& poi)
{
    return MapMarkersContainer::Instance()->Spawn(
        MapMarkerData::ConvertToMapMarkerData(poi, MapMarkersContainer::DefaultMarkerColor));
}

POIData* FixedPoints::EntryOf(const MapMarkerData& marker)
{
    if (marker.MarkerType != MarkerType::POI || !Static::ActivePresent)
        return nullptr;
    std::vector<POIData>& entries = Static::ActivePresent->POIs;
    const POIData wanted = marker.ConvertToPOI();
    const auto found =
        std::ranges::find_if(entries, [&](const POIData& entry) { return entry.Equals(wanted); });
    // The pointer leads into the list itself, so it holds only until an entry is added or removed.
    return found == entries.end() ? nullptr : &*found;
}

void FixedPoints::sabitle()
{
    if (!SceneToEdit())
        return;
    const auto isNamed = [](const MarkerPtr& marker) { return !marker->Name.isEmpty(); };
    // One named pin among the selected is enough for the question; without a name the conversion
    // starts at once.
    if (std::ranges::any_of(Static::ActiveMapMarkerSelections(), isNamed))
        Araclar::onayPenceresi(STR::AskUserIfWantsToConvertThisPinToPOI(), SelectionsForceConvertToPOI);
    else
        SelectionsForceConvertToPOI();
}

void FixedPoints::SelectionsForceConvertToPOI()
{
    std::vector<MarkerPtr> pins;
    std::ranges::copy_if(Static::ActiveMapMarkerSelections(), std::back_inserter(pins), CanBecomeFixed);
    // The right is asked again, since this may run from the dialog's answer, when another scene
    // could be open. With no suitable pin it is not asked, so no refusal appears.
    const ScenePtr scene = pins.empty() ? nullptr : SceneToEdit();
    if (!scene)
        return;

    // emplace_back returns a reference to the new entry, which is drawn before the next one can
    // move the list's storage.
    for (const MarkerPtr& pin : pins)
        StartMapMarkerDrawPOI(Static::ActivePresent->POIs.emplace_back(pin->ConvertToPOI()));
    RemoveMapMarkers(scene, pins);
    Save(Static::ActivePresent, true);
    Popup::New()
        .Text(STR::ConvertedToPOI())
        .Icon(RuntimeAssets::Success)
        .Background(Popup::WarningColor)
        .Time(1)
        .Pop();
}

void FixedPoints::SetPriorityPOI(bool isPrior)
{
    const PresentPtr present = Static::ActivePOISelections().empty() ? nullptr : PresentToEdit();
    if (!present)
        return;

    for (const MarkerPtr& marker : Static::ActivePOISelections()) {
        // The flag is kept in both the marker and its entry; a drawn object also has its colour
        // refreshed.
        marker->IsPrior = isPrior;
        if (POIData* entry = EntryOf(*marker))
            entry->IsPrior = isPrior;
        if (MapMarker* object = MapMarker::Of(*marker))
            object->rengi_guncelle();
    }
    Save(present, true);
}

MapMarker* FixedPoints::Duplicate(const MapMarkerData& marker)
{
    const POIData* entry = EntryOf(marker);
    // GetNew finishes before the list grows, and the old entry pointer is not used after that.
    return entry ? &StartMapMarkerDrawPOI(Static::ActivePresent->POIs.emplace_back(entry->GetNew()))
                 : nullptr;
}

void FixedPoints::RemovePOIsAndSave(const std::vector<MarkerPtr>& markers)
{
    std::vector<POIData>& entries = Static::ActivePresent->POIs;
    for (const MarkerPtr& marker : markers) {
        Bilesenleri_Kaldir(marker);
        // At most one entry goes per marker, so another fixed point on the same spot keeps its
        // own.
        if (const auto entry = FindEntryToRemove(entries, *marker); entry != entries.end())
            entries.erase(entry);
    }
    Save(Static::ActivePresent, true);
    MarkerEditingEvents::OnListOutdated.Raise();
    MarkerEditingEvents::OnPanelOutdated.Raise();
}

} // namespace Dravik::VelantoConnect
