#pragma once

#include "map/camera/MapCamera.h"
#include "map/offline/ScanRoute.h"
#include "map/tiles/TileIdentifier.h"
#include "platform/loop/TaskOwner.h"

#include <map>

namespace Dravik::VelantoConnect {

/// Prepares the open presentation for playing without a network: it replays the camera's flights, and
/// downloads the tiles that they show. It works behind the progress overlay of the editor screen, and leaves
/// that screen however it ends.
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
    void CollectPresenterView(const MapData& scene);
    Task<> ScanProcess(std::vector<MapTileVector3> targetCameraTransforms);
    void JumpTo(const MapTileVector3& target);
    Task<> ScanTowardsTarget(MapTileVector3 target);
    void CollectTilesInViewport(int mapType);
    Task<bool> CacheAllTiles();
    void OnTileCacheCompleted(bool hasAllTiles) const;

    MapCamera m_scanCamera;
    /// By zoom level.
    std::map<int, TileSet> m_allTiles;
    int m_scanningPresentationID = 0;
    TaskHandle m_scan;
};

} // namespace Dravik::VelantoConnect
