#pragma once

#include "geodata/records/DPlacemark.h"

namespace Dravik::VelantoConnect {

/// The outlines of those markers that are polygons.
Polygons PolygonsOf(const std::vector<MarkerPtr>& markers);

void AppendMarkers(const ScenePtr& scene, const std::vector<MarkerPtr>& markers);

/// These add to a scene what lies inside the polygons. A group marker is added even when it gets no point.
void ApplyGeometriesAsMapMarkers(const ScenePtr& scene, const std::vector<DGeometry>& geometries,
                                 const Polygons& polygons);
void ApplyGeometriesAsMarkerGroup(const ScenePtr& scene, const std::vector<DGeometry>& geometries,
                                  const QString& markerGroupName, const Polygons& polygons);
void ApplyPlacemarkCollectionsAsMarkerGroups(const ScenePtr& scene, const PlacemarkCollections& collections,
                                             const Polygons& polygons);
void AddGeomCollectionIntoPolygonsAsMarkerGroup(const ScenePtr& scene, const DPlacemarkCollection& collection,
                                                const Polygons& polygons);

/// Those of the scenes that the user may edit. When that is not all of them, the user is told once.
std::vector<ScenePtr> EditableScenes(std::vector<ScenePtr> scenes);

/// Redraws the open scene, and flies the editor's camera to the markers that have just been added to it.
void ShowAddedMarkers(const std::vector<MarkerPtr>& markers);

} // namespace Dravik::VelantoConnect
