#pragma once

#include "model/Forward.h"

#include <vector>

namespace Dravik::VelantoConnect {

class MapMarker;
struct POIData;

/// The presentation's fixed points in the editor. On the map each has a marker record of its own, which is
/// matched with the presentation's entry by its place.
struct FixedPoints
{
    static void DrawAll();
    static MapMarker& StartMapMarkerDrawPOI(const POIData& poi);
    /// The first entry at the marker's place; null for none, and for any other kind of marker.
    static POIData* EntryOf(const MapMarkerData& marker);

    /// Makes the selected pins fixed points, after a question if any of the selection has a name.
    static void sabitle();
    static void SelectionsForceConvertToPOI();
    /// Sets whether the selected fixed points show in every scene.
    static void SetPriorityPOI(bool isPrior);

    /// The caller has checked the right for these two. The copy is null for a marker without an entry.
    static MapMarker* Duplicate(const MapMarkerData& marker);
    static void RemovePOIsAndSave(const std::vector<MarkerPtr>& markers);
};

} // namespace Dravik::VelantoConnect
