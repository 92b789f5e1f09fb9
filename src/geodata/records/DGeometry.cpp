/*
 * Classifies a list of points by its shape and derives from that a representative origin, a test
 * against filter polygons and the markers for the map. The detected type steers the rest: it picks
 * how the origin is computed and is copied into the marker. Group markers take a different way,
 * with one coordinate per geometry instead of an outline.
 */
#include "geodata/records/DGeometry.h"

#include "geodata/tools/Duplicates.h"
#include "geodata/tools/PolygonFilters.h"
#include "model/geometry/DMath.h"
#include "ui/widgets/RandomColor.h"

namespace Dravik::VelantoConnect {

MarkerType DGeometry::DetectMarkerType() const
{
    // This is the square of about 0.00001 map units, so ends that differ only by rounding still
    // close a ring.
    constexpr float SamePointSquaredDistance = 9.9999994e-11f;
    if (Points.size() == 1)
        return MarkerType::Point;
    const bool isClosed =
        Points.size() >= 3 && (Points.front() - Points.back()).LengthSquared() < SamePointSquaredDistance;
    return isClosed ? MarkerType::Polygon : MarkerType::Path;
}

Vector2 DGeometry::GetOrigin2D() const
{
    if (DetectMarkerType() == MarkerType::Polygon)
        return DMath::FindCentroid(Points);
    // A single point is its own front and back and so its own middle. A path from (0, 0) through
    // (9, 9) to (4, 2) gives (2, 1). The list must not be empty.
    return (Points.at(0) + Points.back()) / 2;
}

Vector3 DGeometry::GetOrigin3D() const
{
    return DMath::OnGround(GetOrigin2D());
}

bool DGeometry::IsInside(const std::vector<DGeometry>& filterGeometries) const
{
    // One enclosing polygon is enough, and an empty filter list encloses nothing.
    return std::ranges::any_of(filterGeometries, [this](const DGeometry& filter) {
        return DTools::IsGeomInPolygon(filter.Points, *this);
    });
}

MarkerPtr DGeometry::ToMapMarker() const
{
    auto marker = std::make_shared<MapMarkerData>();
    marker->Name = ParentPlacemarkName;
    // The type is read from Points, because a ring without its repeated points no longer ends
    // where it began.
    marker->MarkerType = DetectMarkerType();
    marker->Coordinates = Points;
    DTools::RemoveVectorDuplices(marker->Coordinates);
    marker->Color = RandomColor(0.5f);
    marker->GetOrigin3D();
    return marker;
}

bool IsInsideAny(const Polygons& polygons, Vector2 point)
{
    return std::ranges::any_of(
        polygons, [point](const auto& polygon) { return DMath::IsPointInPolygon(polygon, point); });
}

MarkerPtr ToGroupMarker(std::vector<Vector2> points, const QString& name)
{
    auto marker = std::make_shared<MapMarkerData>();
    marker->Name = name;
    marker->Coordinates = std::move(points);
    marker->IsGroupMarker = true;
    marker->IconData.Category = IconCategory::Markers;
    marker->Color = Color::White();
    return marker;
}

MarkerPtr GeomExtensions::ToMapMarkerGroup(const std::vector<DGeometry>& geoms)
{
    std::vector<Vector2> origins;
    std::ranges::transform(geoms, std::back_inserter(origins), &DGeometry::GetOrigin2D);
    return ToGroupMarker(std::move(origins));
}

} // namespace Dravik::VelantoConnect
