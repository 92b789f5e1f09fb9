#pragma once

#include "model/Records.h"

#include <vector>

namespace Dravik::VelantoConnect {

using Polygons = std::vector<std::vector<Vector2>>;

/// One point list of a feature, in map units. The readers never make an empty one.
struct DGeometry
{
    QString ParentPlacemarkName;
    std::vector<Vector2> Points;

    /// One point is a point, a list that ends where it began is a polygon, and the rest are paths.
    MarkerType DetectMarkerType() const;
    /// What decides whether it lies in a polygon: the point, the middle between a path's ends, or the
    /// centroid.
    Vector2 GetOrigin2D() const;
    Vector3 GetOrigin3D() const;
    bool IsInside(const std::vector<DGeometry>& filterGeometries) const;
    /// A marker in a random colour, without repeated points.
    MarkerPtr ToMapMarker() const;

    bool Equals(const DGeometry& other) const { return Points == other.Points; }
    std::size_t GetHashCode() const { return qHash(ParentPlacemarkName); }
};

bool IsInsideAny(const Polygons& polygons, Vector2 point);

/// A white group marker with a pin at each point.
MarkerPtr ToGroupMarker(std::vector<Vector2> points, const QString& name = {});

namespace GeomExtensions {

/// A group marker with a pin at each geometry's origin.
MarkerPtr ToMapMarkerGroup(const std::vector<DGeometry>& geoms);

} // namespace GeomExtensions

} // namespace Dravik::VelantoConnect
