#pragma once

#include "model/tree/MapData.h"

#include <vector>

namespace Dravik::VelantoConnect {

/// The list, kept inside the tile cache, of the presentations whose map is complete on this device.
struct MapCacheData
{
    std::vector<int> presentationsID;
    /// Points of interest imported from a file, and the feature classes that the import accepts.
    std::vector<MapIconData> mapIcons;
    std::vector<QString> iconCategories{
        "ruins",     "park",  "pitch",           "tourist_info", "museum",    "town_hall", "theatre",
        "hospital",  "tower", "university",      "library",      "memorial",  "castle",    "water_tower",
        "viewpoint", "mall",  "public_building", "embassy",      "attraction"};

    JSON_FIELDS(presentationsID, mapIcons, iconCategories)

    /// Reads the file anew, or makes it.
    static MapCacheData Get();
    bool Save() const;

    bool IsPresentationCached(int presentationID) const;
    /// These save the list. Each presentation that stops being cached raises `OnRescanRequired`.
    void AddCachedPresentationID(int presentationID);
    void RemoveCachedPresentationID(int presentationID);
    /// Deletes the list, and with `removeTiles` the whole tile cache. False when something is left.
    bool RemoveCaches(bool removeTiles) const;
};

} // namespace Dravik::VelantoConnect
