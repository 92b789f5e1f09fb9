#pragma once

#include "model/Forward.h"
#include "platform/math/Vector.h"

#include <vector>

namespace Dravik::VelantoConnect {

class MapMarkerZone;

/// One camera pose to scan.
struct MapTileVector3
{
    /// (x, altitude, z) in map units.
    Vector3d Position;
    /// The heading in degrees.
    int Rotation = 0;
    /// A tile provider's id; -1 for the presentation's base map.
    int MapType = -1;
};

/// Where the presenter stands when it opens the open presentation.
MapTileVector3 StartScanPose();
/// Where the presenter comes to rest on the scene, framing its markers in that zone.
MapTileVector3 ScanPoseOf(const SceneData& scene, const MapMarkerZone& zone);

/// The poses in the order in which the scan flies to them: as they are when it is linear, and otherwise each
/// one followed by all the others.
std::vector<MapTileVector3> VisitList(const std::vector<MapTileVector3>& poses, bool isLinear);

} // namespace Dravik::VelantoConnect
