/*
 * Turns the open presentation's start camera and each scene's resting view into poses of one kind,
 * and lays such poses out as the order in which a scan visits them.
 */
#include "map/offline/ScanRoute.h"

#include "core/state/Static.h"
#include "map/camera/PresentCamera.h"
#include "model/Records.h"

namespace Dravik::VelantoConnect {

MapTileVector3 StartScanPose()
{
    const PresentProperties& properties = Static::ActivePresent->Properties;
    return {PresentCamera::OpeningPose(), properties.StartRotation, properties.MapType};
}

MapTileVector3 ScanPoseOf(const SceneData& scene, const MapMarkerZone& zone)
{
    const PresentCamera::Destination rest = PresentCamera::DestinationOf(*scene.MapData, zone);
    return {rest.Pose, rest.Heading, scene.MapData->MapType};
}

std::vector<MapTileVector3> VisitList(const std::vector<MapTileVector3>& poses, bool isLinear)
{
    if (isLinear)
        return poses;

    std::vector<MapTileVector3> visits;
    visits.reserve(poses.size() * poses.size());
    // Poses A, B, C become A B C, B A C, C A B, so n poses give the n * n visits reserved above.
    for (auto pose = poses.begin(); pose != poses.end(); ++pose) {
        visits.push_back(*pose);
        visits.insert(visits.end(), poses.begin(), pose);
        visits.insert(visits.end(), pose + 1, poses.end());
    }
    return visits;
}

} // namespace Dravik::VelantoConnect
