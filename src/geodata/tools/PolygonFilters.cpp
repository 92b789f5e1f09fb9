/*
 * Answers containment questions between polygons, geometries, markers and scenes, all of which
 * come down to DMath::IsPointInPolygon. A scene has no outline here: its markers stand for it, so
 * a scene without markers is inside nothing. The filters that erase work on their own by-value
 * copy, which leaves the caller's list untouched.
 */
#include "geodata/tools/PolygonFilters.h"

#include "model/geometry/DMath.h"

#include <algorithm>

namespace Dravik::VelantoConnect::DTools {

bool IsGeomInPolygon(const Polygon& polygon, const DGeometry& geometry)
{
    return DMath::IsPointInPolygon(polygon, geometry.GetOrigin2D());
}

bool IsMapMarkerInPolygon(const Polygon& polygon, MapMarkerData& marker)
{
    return DMath::IsPointInPolygon(polygon, marker.GetOrigin2D());
}

bool IsAnyPointInPolygon(const Polygon& polygon, const std::vector<Vector2>& points)
{
    return std::ranges::any_of(points,
                               [&](Vector2 point) { return DMath::IsPointInPolygon(polygon, point); });
}

bool IsAnyMapMarkerInPolygon(const Polygon& polygon, const Markers& markers)
{
    return std::ranges::any_of(
        markers, [&](const MarkerPtr& marker) { return IsMapMarkerInPolygon(polygon, *marker); });
}

bool IsSceneInPolygon(const Polygon& polygon, const SceneData& scene)
{
    // One marker inside is enough. MapData is dereferenced unchecked, so the scene must have it.
    return IsAnyMapMarkerInPolygon(polygon, scene.MapData->MapMarkers);
}

bool IsAnyMapMarkerInScene(const SceneData& scene, const Markers& markers)
{
    // The markers supply the polygons here and the scene supplies the points.
    return std::ranges::any_of(
        markers, [&](const MarkerPtr& marker) { return IsSceneInPolygon(marker->Coordinates, scene); });
}

Markers FilterMarkersByPolygon(const Polygon& polygon, Markers markers)
{
    std::erase_if(markers, [&](const MarkerPtr& marker) { return !IsMapMarkerInPolygon(polygon, *marker); });
    return markers;
}

Markers FilterMarkersByMarker(const MapMarkerData& filterer, Markers markers)
{
    // Tests each coordinate instead of the origin, so a marker that only reaches into the filterer
    // with one corner is kept.
    std::erase_if(markers, [&](const MarkerPtr& marker) {
        return !IsAnyPointInPolygon(filterer.Coordinates, marker->Coordinates);
    });
    return markers;
}

Markers FilterMarkersByMarkers(const Markers& filterers, const Markers& markers)
{
    // The result is grouped by filterer: if A lies in both filterers and B only in the first, it
    // is A, B, A.
    Markers inside;
    for (const MarkerPtr& filterer : filterers)
        std::ranges::copy(FilterMarkersByMarker(*filterer, markers), std::back_inserter(inside));
    return inside;
}

Markers FilterMarkersBySceneMarkers(const SceneData& scene, const Markers& markers)
{
    return FilterMarkersByMarkers(scene.MapData->MapMarkers, markers);
}

Markers FilterMarkersByScene(const SceneData& scene, Markers markers)
{
    // The reverse of FilterMarkersBySceneMarkers: the polygon is that of the marker being
    // filtered, and the scene's markers are the points.
    std::erase_if(markers,
                  [&](const MarkerPtr& marker) { return !IsSceneInPolygon(marker->Coordinates, scene); });
    return markers;
}

Scenes FilterScenesByPolygon(const Polygon& polygon, Scenes scenes)
{
    std::erase_if(scenes, [&](const ScenePtr& scene) { return !IsSceneInPolygon(polygon, *scene); });
    return scenes;
}

Scenes FilterScenesByMarker(const MapMarkerData& marker, const Scenes& scenes)
{
    return FilterScenesByPolygon(marker.Coordinates, scenes);
}

Scenes FilterScenesByMarkers(const Markers& markers, Scenes scenes)
{
    // Erasing from one list keeps a scene once, even when several markers contain it.
    std::erase_if(scenes, [&](const ScenePtr& scene) { return !IsAnyMapMarkerInScene(*scene, markers); });
    return scenes;
}

} // namespace Dravik::VelantoConnect::DTools
