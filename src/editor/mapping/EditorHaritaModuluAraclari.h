#pragma once

#include "model/Forward.h"
#include "platform/math/Vector.h"

namespace Dravik::VelantoConnect {

class MapMarker;

/// The map module's tools: questions about markers that drawing and the camera commands ask.
struct EditorHaritaModuluAraclari
{
    static bool IsSinglePathSelected();
    /// The place on the marker's line that is nearest to `P`; zero for a marker without a line.
    static Vector2 GetClosestPoint(const MapMarker& kume, Vector2 P);
    /// Whether the segment crosses the marker's line. Touching it at an end is no crossing.
    static bool IsIntersectingWithMapMarker(const MapMarker& mapMarkerInDraw, Vector2 from, Vector2 to);
    /// Whether the automatic camera has anything to frame.
    static bool HasCoordinates(const SceneData& scene);
};

} // namespace Dravik::VelantoConnect
