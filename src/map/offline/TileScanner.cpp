/*
 * Runs the scan as one coroutine: it sets up a camera of its own, turns the scenes into a list of
 * visits, replays the flights between them and downloads the tiles gathered on the way. The scan
 * camera carries the state from flight to flight, each starting where the one before ended, so the
 * visits must be replayed in order. The collector is filled during the replay and read only
 * afterwards. Frames are yielded throughout to keep the progress overlay alive.
 */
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

#include <QElapsedTimer>
#include <QQuickWindow>

namespace Dravik::VelantoConnect {

namespace {

constexpr int TestStepsPerFlight = 50;
constexpr double TestSampleSeconds = 0.5;
constexpr int TestRefreshFrames = 2;
constexpr bool Cancellable = true;
/// The replay leaves the rest of each frame to the window, which keeps it fluent.
constexpr qint64 ReplayMillisecondsPerFrame = 4;
constexpr qint64 CountMilliseconds = 100;

QSizeF WindowSize()
{
    return Input::Window() ? QSizeF(Input::Window()->size()) : MapCamera().Viewport.size();
}

/// The presenter's map fills the window, which may later fill a wide screen.
QSizeF PresenterSize()
{
    // A window of 1000 x 800 is widened to about 1422 x 800, while one of 2560 x 1080 is already
    // wider than 16:9 and stays as it is.
    constexpr double WideScreenAspect = 16.0 / 9;
    return WindowSize().expandedTo({WindowSize().height() * WideScreenAspect, 0});
}

/// As the presenter flies there.
Vector3d ClampedPose(const MapTileVector3& target)
{
    Vector3d pose = target.Position;
    pose.y = std::clamp(pose.y, PresentCamera::minimumAltitude, PresentCamera::maximumAltitude);
    return pose;
}

/// By the provider's own id, so that a base map that two scenes name differently is fetched once.
int ProviderOf(int mapType)
{
    return MapsConfig::GetCustomTileProvider(mapType).Id;
}

void ShowOnScreen(const MapCamera& camera)
{
    // Without an active camera there is nothing to show. The screen's own viewport is left alone,
    // as only the pose and the angles are copied.
    if (MapCamera* screen = Harita::ActiveCamera) {
        screen->SetPose(camera.Pose());
        screen->Heading = camera.Heading;
        screen->Pitch = camera.Pitch;
    }
}

} // namespace

void TileScanner::StartCompleteScan()
{
    // The id is kept from the start, since the end of the scan, many frames later, records and
    // announces it.
    m_scanningPresentationID = Static::ActivePresent->Id;
    const auto begin = TestMode ? DProgress::Begin : DProgress::BeginFullScreen;
    begin(STR::ScanningMap(), Cancellable, Static::UnloadEditor);
    // The handle is kept so that the destructor can stop a scan that still runs and uses this
    // object.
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
    // Reached after success and failure alike, since the handler above swallows the error.
    Static::UnloadEditor();
}

void TileScanner::Prepare()
{
    m_scanCamera.Pitch = ScanAngle;
    m_scanCamera.Viewport = {{}, PresenterSize()};
    // The presenter's map fills its window, and frames markers in it.
    m_zone.Place({{}, WindowSize()}, WindowSize());
    // The collector derives its view corners from the camera it is given, so pitch and viewport
    // must be set before. Emplacing also drops the tiles of an earlier scan.
    m_allTiles.emplace(m_scanCamera, WindowSize());

    if (EditorCamera* editorCamera = EditorCamera::Instance()) {
        editorCamera->StopMovement();
        // The editor's camera is switched off, so that it does not compete with the poses that
        // test mode puts on the screen.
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

    // The start pose comes first, because the replay jumps to the first visit. It also keeps the
    // list from being empty when all scenes are hidden. Three scenes make four poses, and thus 16
    // visits unless the scan is linear.
    std::vector poses{StartScanPose()};
    for (const ScenePtr& scene : scenes) {
        poses.push_back(ScanPoseOf(*scene, m_zone));
        DProgress::RemoveProcess();
        co_await YieldIfBusy();
    }

    if (!Static::ScanMapLinear)
        DProgress::SetInfo(STR::CalculatingTransitions());
    DProgress::ClearProcess();
    co_await NextFrame();
    co_return VisitList(poses, Static::ScanMapLinear);
}

Task<> TileScanner::ScanProcess(std::vector<MapTileVector3> targetCameraTransforms)
{
    if (!TestMode) {
        DProgress::SetInfo(STR::CollectingMapTiles());
        DProgress::AddProcess(static_cast<int>(targetCameraTransforms.size()));
    }

    // The first visit has no flight that leads to it, so the camera is placed there and only its
    // stay is collected.
    JumpTo(targetCameraTransforms.front());
    DProgress::RemoveProcess();
    // Flights take no frame of their own, and the overlay counts them a few times a second: each change of
    // the count draws the whole window.
    QElapsedTimer frame;
    QElapsedTimer count;
    frame.start();
    count.start();
    // Flights replayed but not yet taken off the overlay's count.
    int uncounted = 0;
    const auto countFlights = [&uncounted, &count] {
        for (; uncounted > 0; --uncounted)
            DProgress::RemoveProcess();
        count.restart();
    };
    for (std::size_t index = 1; index < targetCameraTransforms.size(); ++index) {
        const MapTileVector3& target = targetCameraTransforms[index];
        // This also moves the scan camera to the target, from where the next flight sets off.
        const FlightPath path = ScanTowardsTarget(target);
        ++uncounted;
        if (TestMode || count.hasExpired(CountMilliseconds))
            countFlights();
        if (TestMode) {
            co_await ShowFlight(path, target.Rotation);
        } else if (frame.hasExpired(ReplayMillisecondsPerFrame)) {
            // Control goes back to the event loop only once the time slice is used up, so many
            // short flights can share a frame.
            co_await NextFrame();
            frame.restart();
        }
    }
    // Flights since the last timed count would otherwise stay on the overlay.
    countFlights();
    Log::Info(QString("The scan looked at %1 stretches of flights.").arg(m_allTiles->Poses()));
}

void TileScanner::JumpTo(const MapTileVector3& target)
{
    // The presenter opens on the start camera as it is stored, and clamps only where it flies.
    m_scanCamera.SetPose(target.Position);
    m_scanCamera.Heading = target.Rotation;
    CollectTilesInViewport(target.MapType);
}

FlightPath TileScanner::ScanTowardsTarget(const MapTileVector3& target)
{
    return m_allTiles->CollectFlightTo(m_scanCamera, ClampedPose(target), target.Rotation,
                                       ProviderOf(target.MapType));
}

void TileScanner::CollectTilesInViewport(int mapType)
{
    m_allTiles->CollectStay(m_scanCamera, ProviderOf(mapType));
}

Task<> TileScanner::ShowFlight(FlightPath path, double targetHeading)
{
    // The scan camera already stands at the target here, so the heading to turn from is taken from
    // the screen, which still shows the end of the flight before.
    MapCamera shown = m_scanCamera;
    const double startHeading = Harita::ActiveCamera ? Harita::ActiveCamera->Heading : targetHeading;
    // Both ends are shown, which makes 51 poses and, at half a second each, about 25 seconds per
    // flight.
    for (int step = 0; step <= TestStepsPerFlight; ++step) {
        const double progress = static_cast<double>(step) / TestStepsPerFlight;
        shown.Position = path.PositionAt(progress);
        shown.Altitude = path.AltitudeAt(progress);
        shown.Heading = LerpAngle(startHeading, targetHeading, progress);
        ShowOnScreen(shown);
        co_await WaitSeconds(TestSampleSeconds);
    }
}

Task<bool> TileScanner::CacheAllTiles()
{
    std::vector<TileIdentifier> tiles;
    // The map is ordered by zoom level, so the coarser levels come first in the download.
    for (const auto& [zoomLevel, level] : m_allTiles->ByLevel())
        tiles.insert(tiles.end(), level.begin(), level.end());

    DProgress::SetInfo(STR::DownloadingMapTiles());
    DProgress::ClearProcess();
    DProgress::AddProcess(static_cast<int>(tiles.size()));
    return CacheZoomTiles(std::move(tiles), InitConfig::ParallelDownloadLimit());
}

void TileScanner::OnTileCacheCompleted(bool hasAllTiles) const
{
    // When the user declines a retry, the presentation is not recorded as cached, but listeners
    // still learn that the scan has ended.
    if (hasAllTiles)
        MapCacheData::Get().AddCachedPresentationID(m_scanningPresentationID);
    EventManager::OnScanCompleted.Raise(m_scanningPresentationID);
    Log::Info("Tile caching completed!");
}

} // namespace Dravik::VelantoConnect
