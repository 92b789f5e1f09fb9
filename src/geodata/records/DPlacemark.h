#pragma once

#include "geodata/records/DGeometry.h"

namespace Dravik::VelantoConnect {

/// One feature of a geodata file.
struct DPlacemark
{
    QString Name;
    std::vector<DGeometry> Geometries;

    std::vector<MarkerPtr> ToMapMarkers() const;
    /// The origin of each geometry.
    std::vector<Vector2> ToPoints() const;
    /// A scene of the signed-in user, named after the feature.
    ScenePtr ToSceneData() const;

    void GetFilteredInto(const std::vector<DGeometry>& filterPolygons, std::vector<DGeometry>& into) const;
    bool IsAnyGeomInside(const std::vector<DGeometry>& filterGeoms) const;
    bool IsAllGeomsInside(const std::vector<DGeometry>& filterGeoms) const;
};

/// The features of one file, in reading order.
struct DPlacemarkCollection
{
    /// The file's name, without folders.
    QString Name;
    std::vector<DPlacemark> Placemarks;

    std::vector<MarkerPtr> ToMapMarkers() const;
    std::vector<Vector2> ToPoints() const;
    /// One group marker, named after the file.
    MarkerPtr ToMarkerGroup() const;
    MarkerPtr ToFilteredMarkerGroup() const { return ToMarkerGroup(); }
    std::vector<Vector2> ToFilteredPoints(const Polygons& filterPolygons) const;
    std::vector<ScenePtr> ToSceneDatas() const;
};

using PlacemarkCollections = std::vector<DPlacemarkCollection>;

namespace GeomExtensions {

std::vector<MarkerPtr> ToMapMarkerGroups(const PlacemarkCollections& collections);

} // namespace GeomExtensions

namespace PlacemarkCollectionExtensions {

/// One nameless collection of all their features.
DPlacemarkCollection ToPlacemarkCollection(const PlacemarkCollections& collections);
std::vector<DGeometry> ToGeometries(const DPlacemarkCollection& collection);
std::vector<Vector2> ToPoints(const PlacemarkCollections& collections);

} // namespace PlacemarkCollectionExtensions

} // namespace Dravik::VelantoConnect
