/*
 * Stateless tests that read the shared selection, a marker's points or a scene's records and
 * change nothing. The nearest-point search and the crossing test both walk a line as pairs of
 * neighbouring points, starting at index 1, so a line of fewer than two points has no segment to
 * look at.
 */
#include "editor/mapping/EditorHaritaModuluAraclari.h"

#include "core/state/Static.h"
#include "map/markers/MapMarker.h"
#include "model/Records.h"
#include "model/geometry/DMath.h"

namespace Dravik::VelantoConnect {

namespace {

// Projects the point onto the segment's line and clamps the fraction to 0..1, so the result stays
// on the segment. From (0,0) to (10,0), the point (13,4) gives 130/100 = 1.3, clamped to 1, hence
// (10,0).
Vector2d ClosestOnSegment(Vector2d start, Vector2d end, Vector2d point)
{
    const Vector2d along = end - start;
    // A segment without length would divide by zero below.
    if (along.IsZero())
        return start;
    return start + along * std::clamp(Dot(point - start, along) / along.LengthSquared(), 0.0, 1.0);
}

} // namespace

bool EditorHaritaModuluAraclari::IsSinglePathSelected()
{
    const auto& selection = Static::ActiveMapMarkerSelections();
    return selection.size() == 1 && selection.front()->MarkerType == MarkerType::Path;
}

Vector2 EditorHaritaModuluAraclari::GetClosestPoint(const MapMarker& kume, Vector2 P)
{
    const auto& points = kume.Points();
    Vector2d closest;
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2d candidate = ClosestOnSegment(points[i - 1]->Position(), points[i]->Position(), P);
        // The strict comparison keeps the earlier segment on a tie.
        if (const double distance = Distance(candidate, Vector2d(P)); distance < least) {
            closest = candidate;
            least = distance;
        }
    }
    return Vector2(closest);
}

bool EditorHaritaModuluAraclari::IsIntersectingWithMapMarker(const MapMarker& mapMarkerInDraw, Vector2 from,
                                                             Vector2 to)
{
    const auto line = DMath::VectorsToVectors3D(mapMarkerInDraw.PointsToCoordinates());
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (DMath::IsLinesIntersecting(line[i - 1], line[i], DMath::OnGround(from), DMath::OnGround(to)))
            return true;
    }
    return false;
}

bool EditorHaritaModuluAraclari::HasCoordinates(const SceneData& scene)
{
    return std::ranges::any_of(scene.MapData->MapMarkers,
                               [](const MarkerPtr& marker) { return !marker->Coordinates.empty(); });
}

} // namespace Dravik::VelantoConnect
