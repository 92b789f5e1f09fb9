#pragma once

#include "map/camera/MapCamera.h"
#include "map/camera/MapMarkerZone.h"
#include "map/offline/ScanRoute.h"
#include "map/offline/TileCollector.h"
#include "platform/loop/TaskOwner.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// Prepares the open presentation for playing without a network: it replays the presenter camera's
/// flights, and downloads the tiles that they show. It works behind the progress overlay of the editor
/// screen, and leaves that screen however it ends.
class TileScanner
{
public:
    ~TileScanner() { m_scan.Stop(); }

    /// Makes the scan watchable: the editor's map follows it, slowly.
    bool TestMode = false;
    /// The pitch in degrees.
    double ScanAngle = MapCamera::PresenterPitchDegrees;

    /// `Static::ScanMapLinear` says whether the flights between all scenes are left out.
    void StartCompleteScan();

private:
    Task<> Scan();
    void Prepare();
    Task<std::vector<MapTileVector3>> CollectTransformProcess();
    Task<> ScanProcess(std::vector<MapTileVector3> targetCameraTransforms);
    void JumpTo(const MapTileVector3& target);
    /// Collects every flight that the presenter may take there, and gives the one it takes most often.
    FlightPath ScanTowardsTarget(const MapTileVector3& target);
    /// The camera at rest, swaying as the presenter's does.
    void CollectTilesInViewport(int mapType);
    Task<> ShowFlight(FlightPath path, double targetHeading);
    Task<bool> CacheAllTiles();
    void OnTileCacheCompleted(bool hasAllTiles) const;

    MapCamera m_scanCamera;
    /// Where the presenter frames markers.
    MapMarkerZone m_zone;
    std::optional<TileCollector> m_allTiles;
    int m_scanningPresentationID = 0;
    TaskHandle m_scan;
};

} // namespace Dravik::VelantoConnect
