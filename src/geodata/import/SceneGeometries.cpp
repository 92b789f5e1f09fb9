/*
 * Puts geometries and markers into scenes, with helpers for the polygon filter, the editing rights
 * and the view. The Apply functions share one path: they filter by the polygons, turn what remains
 * into markers and pass these to AppendMarkers, which ties them to the scene. Nothing is saved
 * here; that is left to the caller.
 */
#include "geodata/import/SceneGeometries.h"

#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "map/camera/EditorCamera.h"
#include "storage/editing/Permissions.h"

namespace Dravik::VelantoConnect {

namespace {

// The origin alone decides. A line that starts outside and runs through a polygon is dropped if
// its origin is the outside point, and a geometry that is kept is not cut at the border.
std::vector<DGeometry> Inside(const std::vector<DGeometry>& geometries, const Polygons& polygons)
{
    std::vector<DGeometry> inside;
    std::ranges::copy_if(geometries, std::back_inserter(inside), [&](const DGeometry& geometry) {
        return IsInsideAny(polygons, geometry.GetOrigin2D());
    });
    return inside;
}

} // namespace

Polygons PolygonsOf(const std::vector<MarkerPtr>& markers)
{
    Polygons polygons;
    for (const MarkerPtr& marker : markers) {
        if (marker->MarkerType == MarkerType::Polygon)
            polygons.push_back(marker->Coordinates);
    }
    return polygons;
}

// Sets the parent on the marker object itself, so a marker should be appended to one scene only.
// Existing markers stay in front, in their order.
void AppendMarkers(const ScenePtr& scene, const std::vector<MarkerPtr>& markers)
{
    for (const MarkerPtr& marker : markers)
        scene->MapData->MapMarkers.emplace_back(marker)->ParentScene = scene;
}

void ApplyGeometriesAsMapMarkers(const ScenePtr& scene, const std::vector<DGeometry>& geometries,
                                 const Polygons& polygons)
{
    // The placemark is a temporary wrapper that lends the geometries its conversion to markers; it
    // has no name to pass on.
    AppendMarkers(scene, DPlacemark{.Geometries = Inside(geometries, polygons)}.ToMapMarkers());
}

void ApplyGeometriesAsMarkerGroup(const ScenePtr& scene, const std::vector<DGeometry>& geometries,
                                  const QString& markerGroupName, const Polygons& polygons)
{
    const MarkerPtr group = GeomExtensions::ToMapMarkerGroup(Inside(geometries, polygons));
    group->Name = markerGroupName;
    AppendMarkers(scene, {group});
}

void ApplyPlacemarkCollectionsAsMarkerGroups(const ScenePtr& scene, const PlacemarkCollections& collections,
                                             const Polygons& polygons)
{
    for (const DPlacemarkCollection& collection : collections)
        AddGeomCollectionIntoPolygonsAsMarkerGroup(scene, collection, polygons);
}

void AddGeomCollectionIntoPolygonsAsMarkerGroup(const ScenePtr& scene, const DPlacemarkCollection& collection,
                                                const Polygons& polygons)
{
    // Here the collection filters its own points, instead of whole geometries being tested by
    // their origin, and the marker takes the collection's name.
    AppendMarkers(scene, {ToGroupMarker(collection.ToFilteredPoints(polygons), collection.Name)});
}

// Returns nothing if the presentation itself may not be edited. Otherwise the first foreign scene
// is asked about on behalf of all foreign ones: with A owned and B and C foreign, a refusal for B
// leaves just A, and a consent keeps all three.
std::vector<ScenePtr> EditableScenes(std::vector<ScenePtr> scenes)
{
    if (!TryToEdit(*Static::ActivePresent))
        return {};
    const auto isForeign = [](const ScenePtr& scene) { return !IsOwned(*scene); };
    if (const auto foreign = std::ranges::find_if(scenes, isForeign);
        foreign != scenes.end() && !TryToEdit(**foreign))
        std::erase_if(scenes, isForeign);
    return scenes;
}

void ShowAddedMarkers(const std::vector<MarkerPtr>& markers)
{
    // Raised before the camera moves, and also when there is no editor camera, so listeners learn
    // of the new markers in either case.
    EventManager::OnSceneChanged.Raise();
    if (EditorCamera* camera = EditorCamera::Instance())
        camera->MoveToMapMarkers(markers, false);
}

} // namespace Dravik::VelantoConnect
