#pragma once

#include "geodata/records/DGeometry.h"

namespace Dravik::VelantoConnect::DTools {

/// What lies inside what. A geometry or marker is inside a polygon when its origin is, unless said otherwise;
/// a marker's polygon is its coordinates. The filters keep the order of their input.

using Polygon = std::vector<Vector2>;
using Markers = std::vector<MarkerPtr>;
using Scenes = std::vector<ScenePtr>;

bool IsGeomInPolygon(const Polygon& polygon, const DGeometry& geometry);
bool IsMapMarkerInPolygon(const Polygon& polygon, MapMarkerData& marker);
bool IsAnyPointInPolygon(const Polygon& polygon, const std::vector<Vector2>& points);
bool IsAnyMapMarkerInPolygon(const Polygon& polygon, const Markers& markers);
bool IsSceneInPolygon(const Polygon& polygon, const SceneData& scene);
/// Whether the scene has a marker inside one of `markers`.
bool IsAnyMapMarkerInScene(const SceneData& scene, const Markers& markers);

Markers FilterMarkersByPolygon(const Polygon& polygon, Markers markers);
/// Those with any of their coordinates inside the filterer.
Markers FilterMarkersByMarker(const MapMarkerData& filterer, Markers markers);
/// A marker inside two filterers is listed twice.
Markers FilterMarkersByMarkers(const Markers& filterers, const Markers& markers);
Markers FilterMarkersBySceneMarkers(const SceneData& scene, const Markers& markers);
/// Those that hold a marker of the scene.
Markers FilterMarkersByScene(const SceneData& scene, Markers markers);

Scenes FilterScenesByPolygon(const Polygon& polygon, Scenes scenes);
Scenes FilterScenesByMarker(const MapMarkerData& marker, const Scenes& scenes);
Scenes FilterScenesByMarkers(const Markers& markers, Scenes scenes);

} // namespace Dravik::VelantoConnect::DTools
