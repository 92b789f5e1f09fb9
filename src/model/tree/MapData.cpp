/*
 * Copying, file gathering and triangle work on a map layer are passed on to its markers, one after
 * another.
 */
#include "model/tree/MapData.h"

namespace Dravik::VelantoConnect {

MapDataPtr MapData::GetNew() const
{
    auto copy = std::make_shared<MapData>(*this);
    // Copying the struct copies only the pointers, so without this loop both layers would hold the
    // same markers.
    for (MarkerPtr& marker : copy->MapMarkers)
        marker = marker->GetNew();
    return copy;
}

void MapData::GetDFiles(std::vector<DFilePtr>& files) const
{
    for (const MarkerPtr& marker : MapMarkers)
        marker->GetDFiles(files);
}

int MapData::CountPolygons() const
{
    return static_cast<int>(std::ranges::count(MapMarkers, MarkerType::Polygon, &MapMarkerData::MarkerType));
}

void MapData::ClearTriangles()
{
    std::ranges::for_each(MapMarkers, &MapMarkerData::ClearTriangles);
}

void MapData::PrepareTriangles()
{
    std::ranges::for_each(MapMarkers, &MapMarkerData::PrepareTriangles);
}

} // namespace Dravik::VelantoConnect
