#include "map/offline/TileScanner.h"

#include "core/config/InitConfig.h"
#include "core/files/MapCacheData.h"
#include "core/scenes/GroupListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "map/camera/EditorCamera.h"
#include "map/camera/PresentCamera.h"
#include "map/offline/TileDownload.h"
#include "map/tiles/MapStreamer.h"
#include "map/tiles/MapsConfig.h"
#include "model/Records.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "ui/Araclar.h"
#include "ui/progress/DProgress.h"

#include <QQuickWindow>

namespace Dravik::VelantoConnect {

namespace {

constexpr int StepsPerFlight = 50;
constexpr double TestSampleSeconds = 0.5;
constexpr int TestRefreshFrames = 2;
constexpr bool Cancellable = true;

QSizeF WindowSize()
{
    return Input::Window() ? QSizeF(Input::Window()->size()) : MapCamera().Viewport.size();
}

/// The presenter's map fills the window, which may later fill a wide screen.
QSizeF PresenterSize()
{
    constexpr double WideScreenAspect = 16.0 / 9;
    return WindowSize().expandedTo({WindowSize().height() * WideScreenAspect, 0});
}

Vector3d ClampedPose(const MapTileVector3& target)
{
    Vector3d pose = target.Position;
    pose.y = std::clamp(pose.y, EditorCamera::MinimumAltitude, EditorCamera::MaximumAltitude);
    return pose;
}

void ShowOnScreen(const MapCamera& camera)
{
    if (MapCamera* screen = Harita::ActiveCamera) {
        screen->SetPose(camera.Pose());
        screen->Heading = camera.Heading;
        screen->Pitch = camera.Pitch;
    }
}

} // namespace

void TileScanner::StartCompleteScan()
{
    m_scanningPresentationID = Static::ActivePresent->Id;
    const auto begin = TestMode ? DProgress::Begin : DProgress::BeginFullScreen;
    begin(STR::ScanningMap(), Cancellable, Static::UnloadEditor);
    m_scan = DProgress::Run(Scan());
}

Task<> TileScanner::Scan()
{
    try {
        Prepare();
        std::vector<MapTileVector3> visits = co_await CollectTransformProcess();
        co_await ScanProcess(std::move(visits));
        OnTileCacheCompleted(co_await CacheAllTiles());
        DProgress::End();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        DProgress::End();
        Araclar::uyariPenceresi(STR::ErrorOccuredWhileMapScanning());
    }
    Static::UnloadEditor();
}

void TileScanner::Prepare()
{
    m_allTiles.clear();
    m_scanCamera.Pitch = ScanAngle;
    m_scanCamera.Viewport = {{}, PresenterSize()};

    if (EditorCamera* editorCamera = EditorCamera::Instance()) {
        editorCamera->StopMovement();
        editorCamera->SetEnabled(false);
    }
    if (MapStreamer* mapStreamer = MapStreamer::Instance()) {
        mapStreamer->SetEnabled(TestMode);
        if (TestMode)
            mapStreamer->refresh_speed = TestRefreshFrames;
    }
}

Task<std::vector<MapTileVector3>> TileScanner::CollectTransformProcess()
{
    DProgress::SetInfo(STR::CollectingMapMarkers());
    const std::vector<ScenePtr> scenes =
        GroupListView::SequenceOf(*Static::ActivePresent, GroupListView::HiddenScenes::Skip);
    DProgress::AddProcess(static_cast<int>(scenes.size()));

    std::vector poses{StartScanPose()};
    for (const ScenePtr& scene : scenes) {
        poses.push_back(ScanPoseOf(*scene));
        CollectPresenterView(*scene->MapData);
        DProgress::RemoveProcess();
        co_await YieldIfBusy();
    }

    if (!Static::ScanMapLinear)
        DProgress::SetInfo(STR::CalculatingTransitions());
    DProgress::ClearProcess();
    co_await NextFrame();
    co_return VisitList(poses, Static::ScanMapLinear);
}

/// The presenter frames markers from another height than the editor does, and sways. The view in which it
/// comes to rest is the one that the audience looks at longest.
void TileScanner::CollectPresenterView(const MapData& scene)
{
    MapMarkerZone zone;
    zone.Place({{}, WindowSize()}, WindowSize());
    const PresentCamera::Destination rest = PresentCamera::DestinationOf(scene, zone);
    m_scanCamera.SetPose(rest.Pose);
    for (const double sway : {0.0, PresentCamera::SwayDegrees}) {
        m_scanCamera.Heading = rest.Heading + sway;
        CollectTilesInViewport(scene.MapType);
    }
}

Task<> TileScanner::ScanProcess(std::vector<MapTileVector3> targetCameraTransforms)
{
    if (!TestMode) {
        DProgress::SetInfo(STR::CollectingMapTiles());
        DProgress::AddProcess(static_cast<int>(targetCameraTransforms.size()));
    }

    JumpTo(targetCameraTransforms.front());
    DProgress::RemoveProcess();
    for (std::size_t index = 1; index < targetCameraTransforms.size(); ++index) {
        co_await ScanTowardsTarget(targetCameraTransforms[index]);
        DProgress::RemoveProcess();
    }
}

void TileScanner::JumpTo(const MapTileVector3& target)
{
    m_scanCamera.SetPose(ClampedPose(target));
    m_scanCamera.Heading = target.Rotation;
    CollectTilesInViewport(target.MapType);
}

Task<> TileScanner::ScanTowardsTarget(MapTileVector3 target)
{
    const FlightPath path(m_scanCamera, ClampedPose(target));
    const double startHeading = m_scanCamera.Heading;
    for (int step = 0; step <= StepsPerFlight; ++step) {
        const double progress = static_cast<double>(step) / StepsPerFlight;
        m_scanCamera.Position = path.PositionAt(progress);
        m_scanCamera.Altitude = path.AltitudeAt(progress);
        m_scanCamera.Heading = LerpAngle(startHeading, target.Rotation, progress);
        if (TestMode) {
            ShowOnScreen(m_scanCamera);
            co_await WaitSeconds(TestSampleSeconds);
        }
        CollectTilesInViewport(target.MapType);
    }
    co_await NextFrame();
}

void TileScanner::CollectTilesInViewport(int mapType)
{
    // By the provider's own id, so that a base map that two scenes name differently is fetched once.
    TileSet tiles;
    const int zoomLevel =
        TileGrid::GetTilesInViewport(m_scanCamera, tiles, MapsConfig::GetCustomTileProvider(mapType).Id);
    if (zoomLevel != -1)
        m_allTiles[zoomLevel].merge(tiles);
}

Task<bool> TileScanner::CacheAllTiles()
{
    std::vector<TileIdentifier> tiles;
    for (const auto& [zoomLevel, level] : m_allTiles)
        tiles.insert(tiles.end(), level.begin(), level.end());

    DProgress::SetInfo(STR::DownloadingMapTiles());
    DProgress::ClearProcess();
    DProgress::AddProcess(static_cast<int>(tiles.size()));
    return CacheZoomTiles(std::move(tiles), InitConfig::ParallelDownloadLimit());
}

void TileScanner::OnTileCacheCompleted(bool hasAllTiles) const
{
    if (hasAllTiles)
        MapCacheData::Get().AddCachedPresentationID(m_scanningPresentationID);
    EventManager::OnScanCompleted.Raise(m_scanningPresentationID);
    Log::Info("Tile caching completed!");
}

} // namespace Dravik::VelantoConnect
