#pragma once

#include "model/tree/MapMarkerData.h"

namespace Dravik::VelantoConnect {

/// A place of a public map, such as a school, that older scenes carry.
struct MapIconData
{
    QString Name;
    QString Category;
    Vector2 Coordinate;

    JSON_FIELDS(Name, Category, Coordinate)
};

/// A scene's map layer. A linked scene shares it with the scene it was made from.
struct MapData
{
    /// A tile provider's id; -1 for the presentation's base map.
    int MapType = -1;
    /// In drawing order.
    std::vector<MarkerPtr> MapMarkers;
    std::vector<MapIconData> MapIcons;
    /// The scene's own camera; zero frames the markers instead.
    Vector3 ForcedCamera;
    /// In degrees.
    int CameraRotation = 0;

    JSON_FIELDS(MapType, MapMarkers, MapIcons, ForcedCamera, CameraRotation)

    /// Both give a copy with markers of its own.
    MapDataPtr GetNew() const;
    MapDataPtr GetLinked() const { return GetNew(); }
    void GetDFiles(std::vector<DFilePtr>& files) const;
    int CountPolygons() const;
    void ClearTriangles();
    void PrepareTriangles();
};

} // namespace Dravik::VelantoConnect
