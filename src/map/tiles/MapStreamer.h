#pragma once

#include "map/tiles/MeshStreamer.h"
#include "map/tiles/TileGrid.h"
#include "map/tiles/ZoomScriptableData.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"

#include <deque>
#include <unordered_map>

namespace Dravik::VelantoConnect {

/// Keeps the ground under a camera covered with tiles of the right zoom level.
class MapStreamer : public Behaviour, public Single::SingletonBase<MapStreamer>
{
public:
    /// Requests that may be open at once; the other tiles wait for their turn.
    static constexpr int MostOpenRequests = 12;

    /// Whether tiles that are not cached may be fetched.
    static inline bool use_online = true;

    explicit MapStreamer(MapCamera& camera);

    /// The zoom level and the queue are renewed on every so-manyth frame.
    int refresh_speed = 5;
    ZoomScriptableData ZoomData;

    int CurrentZoomLevel() const { return m_currentZoomLevel; }
    int TileCount(int zoomLevel) const { return int(m_tileMatrix[zoomLevel].size()); }
    /// Whether every tile that the view needs has come or has failed, and nothing is fading.
    bool IsSettled() const;

    /// Creates the next queued tile; with `forceLoad` those before it in the queue are loaded again.
    void Update_Load_Tiles(bool forceLoad);
    void OnMapChanged();
    void ReloadTiles();
    /// Fades out and forgets every tile of a level.
    void DestroyZoomLevel(int zoomLevel);

    /// What there is to draw, from the bottom up: no tile that is out of view or hidden by finer ones.
    std::vector<MeshStreamer*> VisibleTiles() const;

private:
    using Level = std::unordered_map<TileIdentifier, std::unique_ptr<MeshStreamer>, TileIdentifier::Hash>;

    struct Failure
    {
        double RetryTime = 0;
        double PauseSeconds = 0;
    };

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    void TestZoom();
    void RefreshView();
    bool MayLoad(const TileIdentifier& tile) const;
    void Load(MeshStreamer& tile);
    void OnGetTexture2DFailed(const TileIdentifier& tile);
    void Retire(Level& level, Level::iterator tile);
    void ThinFinerLevels();
    void EaseBackground();
    bool CollectVisible(const TileIdentifier& tile, const ViewFootprint& view,
                        std::vector<MeshStreamer*>& visible) const;

    MapCamera& m_camera;
    const TileProviderBase* m_activeTileProvider;
    int m_currentZoomLevel = TileGrid::min_zoom_level;
    /// The camera that the queue was made for.
    Vector3d m_queuedPose;
    std::deque<TileIdentifier> m_queue;
    bool m_hasPostponedTiles = false;
    TileSet m_loading;
    std::unordered_map<TileIdentifier, Failure, TileIdentifier::Hash> m_failures;
    std::array<Level, TileGrid::max_zoom_level + 1> m_tileMatrix;
    std::vector<std::unique_ptr<MeshStreamer>> m_fadingOut;
};

} // namespace Dravik::VelantoConnect
