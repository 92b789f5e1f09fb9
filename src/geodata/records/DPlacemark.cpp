/*
 * Turns features and collections of features into markers, scenes and origin points, and tests
 * their geometries against filter polygons. Two helpers carry the conversions: one maps each item
 * to one result, the other strings together the lists that the items give. Collections build on
 * the methods of their features, which in turn build on those of their geometries, so file order
 * is kept at each level.
 */
#include "geodata/records/DPlacemark.h"

#include "server/session/ApplicationContainer.h"

#include <algorithm>
#include <functional>

namespace Dravik::VelantoConnect {

namespace {

/// What `convert` gives for each item.
template <typename Item, typename Convert>
auto Each(const std::vector<Item>& items, Convert convert)
{
    // The element type follows from what the conversion returns, so a member function pointer
    // works here as well as a lambda.
    std::vector<std::invoke_result_t<Convert, const Item&>> results;
    std::ranges::transform(items, std::back_inserter(results), convert);
    return results;
}

/// The lists that `list` gives for the items, one after the other.
template <typename Item, typename List>
auto Joined(const std::vector<Item>& items, List list)
{
    // A pointer to a data member yields a const reference, a method a new vector. Stripping the
    // reference and const gives a list of its own to fill in both cases.
    std::remove_cvref_t<std::invoke_result_t<List, const Item&>> results;
    for (const Item& item : items)
        std::ranges::copy(std::invoke(list, item), std::back_inserter(results));
    return results;
}

} // namespace

std::vector<MarkerPtr> DPlacemark::ToMapMarkers() const
{
    return Each(Geometries, &DGeometry::ToMapMarker);
}

std::vector<Vector2> DPlacemark::ToPoints() const
{
    return Each(Geometries, &DGeometry::GetOrigin2D);
}

ScenePtr DPlacemark::ToSceneData() const
{
    // The qualification is needed because the method hides the free function of the same name.
    return VelantoConnect::ToSceneData(ToMapMarkers(), Name, ApplicationContainer::UserId());
}

void DPlacemark::GetFilteredInto(const std::vector<DGeometry>& filterPolygons,
                                 std::vector<DGeometry>& into) const
{
    // Matches are appended and what the list already holds stays, so several features can be
    // gathered into one list.
    std::ranges::copy_if(Geometries, std::back_inserter(into),
                         [&](const DGeometry& geometry) { return geometry.IsInside(filterPolygons); });
}

bool DPlacemark::IsAnyGeomInside(const std::vector<DGeometry>& filterGeoms) const
{
    return std::ranges::any_of(Geometries,
                               [&](const DGeometry& geometry) { return geometry.IsInside(filterGeoms); });
}

bool DPlacemark::IsAllGeomsInside(const std::vector<DGeometry>& filterGeoms) const
{
    // A feature without geometries passes this test, while the test for any geometry turns it
    // down.
    return std::ranges::all_of(Geometries,
                               [&](const DGeometry& geometry) { return geometry.IsInside(filterGeoms); });
}

std::vector<MarkerPtr> DPlacemarkCollection::ToMapMarkers() const
{
    return Joined(Placemarks, &DPlacemark::ToMapMarkers);
}

std::vector<Vector2> DPlacemarkCollection::ToPoints() const
{
    // There is one point per geometry, not per feature: two features with two and three geometries
    // give five points.
    return Joined(Placemarks, &DPlacemark::ToPoints);
}

MarkerPtr DPlacemarkCollection::ToMarkerGroup() const
{
    return ToGroupMarker(ToPoints(), Name);
}

std::vector<Vector2> DPlacemarkCollection::ToFilteredPoints(const Polygons& filterPolygons) const
{
    std::vector<Vector2> points = ToPoints();
    // Only the origin is tested, so a geometry that reaches into a polygon is dropped when its
    // origin lies outside. With no polygons the result is empty.
    std::erase_if(points, [&](Vector2 point) { return !IsInsideAny(filterPolygons, point); });
    return points;
}

std::vector<ScenePtr> DPlacemarkCollection::ToSceneDatas() const
{
    return Each(Placemarks, &DPlacemark::ToSceneData);
}

std::vector<MarkerPtr> GeomExtensions::ToMapMarkerGroups(const PlacemarkCollections& collections)
{
    return Each(collections, &DPlacemarkCollection::ToMarkerGroup);
}

DPlacemarkCollection
PlacemarkCollectionExtensions::ToPlacemarkCollection(const PlacemarkCollections& collections)
{
    return {.Placemarks = Joined(collections, &DPlacemarkCollection::Placemarks)};
}

std::vector<DGeometry> PlacemarkCollectionExtensions::ToGeometries(const DPlacemarkCollection& collection)
{
    // The features' own names are not lost in the flat list, as each geometry carries its
    // ParentPlacemarkName.
    return Joined(collection.Placemarks, &DPlacemark::Geometries);
}

std::vector<Vector2> PlacemarkCollectionExtensions::ToPoints(const PlacemarkCollections& collections)
{
    return Joined(collections, &DPlacemarkCollection::ToPoints);
}

} // namespace Dravik::VelantoConnect
