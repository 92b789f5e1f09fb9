/*
 * Decides which tiles to load, keep, fade and draw for one camera. `TestZoom` picks the zoom level
 * and refills the queue, from which `Update` creates at most one tile a frame. A tile lives in
 * `m_tileMatrix` under its level until `Retire` moves it to `m_fadingOut`, which `LateUpdate`
 * clears of those that are gone. Failed tiles are remembered in `m_failures` with the time of
 * their next try. `VisibleTiles` reads both collections and walks down the levels to leave out
 * coarse tiles that finer ones cover.
 */
#include "map/tiles/MapStreamer.h"

#include "core/files/PathOf.h"
#include "core/state/EventManager.h"
#include "map/tiles/MapsConfig.h"

#include <QDir>

namespace Dravik::VelantoConnect {

namespace {

constexpr int ThinnedPerLevelAndFrame = 3;
/// A tile that failed is asked for again after a pause, which doubles each time.
constexpr double FirstRetrySeconds = 4;
constexpr double LongestRetrySeconds = 60;
/// Half a step of an 8-bit channel.
constexpr float InvisibleColorChange = 0.5f / 255;

} // namespace

MapStreamer::MapStreamer(MapCamera& camera)
    : m_camera(camera)
    , m_activeTileProvider(&MapsConfig::GetSceneTileProvider())
{
    m_camera.BackgroundColor = m_activeTileProvider->BackgroundColor;
    OnEnable();
}

void MapStreamer::OnEnable()
{
    // `ReloadTiles` queues tiles of the provider that `OnMapChanged` sets, so it is attached
    // second.
    EventManager::OnSceneMapTypeChanged.Attach(this, &MapStreamer::OnMapChanged);
    EventManager::OnSceneMapTypeChanged.Attach(this, &MapStreamer::ReloadTiles);
}

void MapStreamer::OnDisable()
{
    EventManager::OnSceneMapTypeChanged.Detach(this);
}

void MapStreamer::Start()
{
    QDir().mkpath(PathOf::Maps);
    TestZoom();
}

void MapStreamer::Update()
{
    // `refresh_speed` is a divisor and must not be 0.
    if (FrameLoop::FrameCount() % refresh_speed == 0)
        TestZoom();
    Update_Load_Tiles(false);
}

void MapStreamer::LateUpdate()
{
    ThinFinerLevels();
    std::erase_if(m_fadingOut, [](const auto& tile) { return tile->IsGone(); });
    EaseBackground();
}

void MapStreamer::TestZoom()
{
    // Closing a scene changes the base map without an event.
    if (m_activeTileProvider != &MapsConfig::GetSceneTileProvider()) {
        OnMapChanged();
        ReloadTiles();
    }

    const double distance = m_camera.GetDistanceToTarget();
    // A distance of 0 or less yields no level, so the current one stays.
    const int targetZoomLevel = distance > 0 ? TileGrid::ZoomLevelAt(distance) : m_currentZoomLevel;
    if (targetZoomLevel != m_currentZoomLevel)
        ZoomData.RaiseChanged({float(distance), float(targetZoomLevel)});
    m_currentZoomLevel = targetZoomLevel;
    RefreshView();
}

void MapStreamer::RefreshView()
{
    // Between two zoom tests the camera may have risen so far that its view holds millions of tiles.
    MapCamera camera = m_camera;
    camera.Altitude = std::min(camera.Altitude, 8 * TileIdentifier::SizeAt(m_currentZoomLevel));

    const auto tiles = TileGrid::TilesInView(camera, m_currentZoomLevel, m_activeTileProvider->Id);
    m_queue.assign(tiles.begin(), tiles.end());
    // The pose is that of the real camera, not of the lowered copy, because `IsSettled` compares
    // it with the real one.
    m_queuedPose = m_camera.Pose();
    m_hasPostponedTiles = false;
}

void MapStreamer::Update_Load_Tiles(bool forceLoad)
{
    Level& level = m_tileMatrix[m_currentZoomLevel];
    while (!m_queue.empty()) {
        const TileIdentifier tile = m_queue.front();
        m_queue.pop_front();

        if (const auto existing = level.find(tile); existing != level.end()) {
            if (forceLoad)
                Load(*existing->second);
        } else if (MayLoad(tile)) {
            Load(*level.emplace(tile, std::make_unique<MeshStreamer>(tile)).first->second);
            return;
        } else if (!m_failures.contains(tile)) {
            // The tile is off the queue until the next `RefreshView`; the flag keeps `IsSettled`
            // from taking the emptied queue for finished work.
            m_hasPostponedTiles = true;
        }
    }
}

bool MapStreamer::MayLoad(const TileIdentifier& tile) const
{
    const auto failure = m_failures.find(tile);
    if (failure != m_failures.end() && FrameLoop::Time() < failure->second.RetryTime)
        return false;
    // A silent service must not hold back what is cached.
    return m_loading.size() < MostOpenRequests || QFile::exists(tile.GetFilePath());
}

void MapStreamer::Load(MeshStreamer& tile)
{
    // Entered before the request, so that even an immediate answer finds the entry to erase.
    m_loading.insert(tile.Tile);
    tile.ReloadTile([this, &tile](bool loaded) {
        m_loading.erase(tile.Tile);
        if (!loaded)
            return OnGetTexture2DFailed(tile.Tile);

        m_failures.erase(tile.Tile);
        Level& level = m_tileMatrix[tile.Tile.ZoomLevel];
        // If the camera has risen meanwhile, the tile is too fine by now and is retired unseen. A
        // coarser one is still of use beneath finer tiles.
        if (tile.Tile.ZoomLevel <= m_currentZoomLevel)
            tile.FadeIn();
        else
            Retire(level, level.find(tile.Tile));
    });
}

void MapStreamer::OnGetTexture2DFailed(const TileIdentifier& tile)
{
    Failure& failure = m_failures[tile];
    // Starting from 0, the pauses are 4, 8, 16, 32 and then 60 seconds, until a success or
    // `ReloadTiles` removes the entry.
    failure.PauseSeconds = std::clamp(failure.PauseSeconds * 2, FirstRetrySeconds, LongestRetrySeconds);
    failure.RetryTime = FrameLoop::Time() + failure.PauseSeconds;

    Level& level = m_tileMatrix[tile.ZoomLevel];
    // Out of its level the tile counts as absent, so `Update_Load_Tiles` can create it anew after
    // the pause.
    Retire(level, level.find(tile));
}

/// A tile that never showed has nothing to fade, and goes at the end of the frame.
void MapStreamer::Retire(Level& level, Level::iterator tile)
{
    m_loading.erase(tile->first);
    // The tile is moved, not deleted, as this may run inside the callback of its own `ReloadTile`.
    m_fadingOut.push_back(std::move(tile->second));
    level.erase(tile);
    m_fadingOut.back()->DestroyFaded();
}

void MapStreamer::ThinFinerLevels()
{
    for (int zoomLevel = m_currentZoomLevel + 1; zoomLevel <= TileGrid::max_zoom_level; ++zoomLevel) {
        Level& level = m_tileMatrix[zoomLevel];
        // A level of 40 loaded tiles empties in 14 frames. A tile still loading at the front halts
        // its level until the callback in `Load` has dealt with it.
        for (int i = 0; i < ThinnedPerLevelAndFrame && !level.empty() && !level.begin()->second->IsLoading();
             ++i)
            Retire(level, level.begin());
    }
}

void MapStreamer::EaseBackground()
{
    const Color target = m_activeTileProvider->BackgroundColor;
    const Color left = target - m_camera.BackgroundColor;
    const bool arrived =
        std::max({std::abs(left.r), std::abs(left.g), std::abs(left.b)}) < InvisibleColorChange;
    // A frame of 0.1 seconds covers a tenth of what is left. The limit of 1 keeps a long frame
    // from overshooting; without the final snap the colour would only creep nearer.
    m_camera.BackgroundColor =
        arrived ? target : Lerp(m_camera.BackgroundColor, target, std::min(FrameLoop::DeltaTime(), 1.0f));
}

void MapStreamer::OnMapChanged()
{
    m_activeTileProvider = &MapsConfig::GetSceneTileProvider();
}

void MapStreamer::ReloadTiles()
{
    for (int zoomLevel = TileGrid::min_zoom_level; zoomLevel <= TileGrid::max_zoom_level; ++zoomLevel)
        DestroyZoomLevel(zoomLevel);
    // Old pauses would otherwise delay the tiles that are now asked for again.
    m_failures.clear();
    RefreshView();
}

void MapStreamer::DestroyZoomLevel(int zoomLevel)
{
    Level& level = m_tileMatrix[zoomLevel];
    while (!level.empty())
        Retire(level, level.begin());
}

bool MapStreamer::IsSettled() const
{
    const Level& level = m_tileMatrix[m_currentZoomLevel];
    const auto isDone = [&](const TileIdentifier& tile) {
        return level.contains(tile) || m_failures.contains(tile);
    };
    const auto isShown = [](const auto& entry) { return entry.second->Alpha() == 1; };
    // The queue says nothing about a camera that has moved since, so the poses must match as well.
    return m_queuedPose == m_camera.Pose() && !m_hasPostponedTiles && m_loading.empty() && m_fadingOut.empty()
           && std::ranges::all_of(m_queue, isDone) && std::ranges::all_of(level, isShown);
}

std::vector<MeshStreamer*> MapStreamer::VisibleTiles() const
{
    const ViewFootprint view = m_camera.Footprint();
    std::vector<MeshStreamer*> visible;
    const auto takeIfInView = [&](const std::unique_ptr<MeshStreamer>& tile) {
        if (tile->Alpha() > 0 && view.Overlaps(tile->Tile.Bounds()))
            visible.push_back(tile.get());
    };

    // Fading tiles are taken first, so that after the stable sort they lie beneath the others of
    // their level.
    std::ranges::for_each(m_fadingOut, takeIfInView);
    for (const QPoint quarter : {QPoint(-1, 0), QPoint(0, 0), QPoint(-1, 1), QPoint(0, 1)})
        CollectVisible({TileGrid::min_zoom_level, quarter, m_activeTileProvider->Id}, view, visible);
    for (int zoomLevel = m_currentZoomLevel + 1; zoomLevel <= TileGrid::max_zoom_level; ++zoomLevel) {
        for (const auto& [id, tile] : m_tileMatrix[zoomLevel])
            takeIfInView(tile);
    }

    std::ranges::stable_sort(visible, {}, [](const MeshStreamer* tile) { return tile->Tile.ZoomLevel; });
    return visible;
}

/// Collects what shows of a tile and of those inside it. Returns whether they hide all that is in view of it.
bool MapStreamer::CollectVisible(const TileIdentifier& tile, const ViewFootprint& view,
                                 std::vector<MeshStreamer*>& visible) const
{
    // Nothing of it is in view, so nothing is left uncovered; false would keep the parent from
    // counting as hidden.
    if (!view.Overlaps(tile.Bounds()))
        return true;

    // After a jump upward the current level lags behind; what is too small to see is not looked for.
    bool isHidden =
        tile.ZoomLevel < std::min(m_currentZoomLevel, TileGrid::ZoomLevelAt(m_camera.Altitude) + 2);
    if (isHidden) {
        // `&=` visits all four, since each must add its tiles even after another has left a gap.
        // Tile (3, 5) holds (6, 10), (7, 10), (6, 9) and (7, 9).
        for (const QPoint quarter : {QPoint(0, 0), QPoint(1, 0), QPoint(0, -1), QPoint(1, -1)})
            isHidden &= CollectVisible({tile.ZoomLevel + 1, tile.Coordinates * 2 + quarter, tile.MapType},
                                       view, visible);
    }

    const Level& level = m_tileMatrix[tile.ZoomLevel];
    const auto found = level.find(tile);
    if (isHidden || found == level.end() || found->second->Alpha() == 0)
        return isHidden;
    visible.push_back(found->second.get());
    // A tile that is still partly clear hides nothing, so the coarser one beneath it is drawn too.
    return found->second->IsOpaque();
}

} // namespace Dravik::VelantoConnect
