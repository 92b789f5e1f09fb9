/*
 * Scans presentations for offline use against a fake tile server and checks which tiles are
 * fetched, how many at once and what the cache lists afterwards. A scan turns the poses of the
 * scenes into a route, gathers the tiles seen along it, downloads them side by side and asks about
 * a retry if some fail. The playback tests then fly the presenter's own camera over the same
 * scenes while the server only fails, so that each request it still gets is a gap in the scan.
 * Settings, the active presentation and the cache folder are shared by the whole process, so a
 * test sets those it depends on. The end of a scan shows in Static::ActivePresent becoming null.
 */
#include "map/offline/TileScanner.h"

#include "core/config/InitConfig.h"
#include "core/files/MapCacheData.h"
#include "core/files/PathOf.h"
#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/settings/MapSettings.h"
#include "core/settings/Translators.h"
#include "core/settings/UserSettings.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "map/camera/PresentCamera.h"
#include "map/offline/TileCollector.h"
#include "map/offline/TileDownload.h"
#include "map/tiles/MapStreamer.h"
#include "map/tiles/MapsConfig.h"
#include "map/tiles/TileGrid.h"
#include "platform/system/Files.h"
#include "server/session/ConnectionStatus.h"
#include "support/map/FakeTileServer.h"
#include "support/map/MapWindow.h"
#include "support/ui/DialogWindow.h"
#include "ui/Araclar.h"
#include "ui/progress/DProgress.h"
#include "ui/theme/Markup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace Dravik::VelantoConnect::Testing {

namespace {

class TileScan : public testing::Test
{
protected:
    TileScan()
    {
        // A linear route visits each pose once. A test that needs the flights between all pairs
        // turns this off before it starts the scan.
        Static::ScanMapLinear = true;
        present->StartCam.y = 20000;
        // Gathers the ids of scans that ran to their end. After a cancelled one the list stays
        // empty, which tells the two endings apart.
        EventManager::OnScanCompleted.Attach(window.Root(), [this](int id) { completed.push_back(id); });
    }

    static bool WaitForEnd()
    {
        // Finished and cancelled scans both clear the active presentation, so this wait serves for
        // either; the caller then checks which of them it was.
        return StepUntil([] { return !Static::ActivePresent; }, 90);
    }
    static bool IsListed() { return MapCacheData::Get().IsPresentationCached(1); }

    /// Whether the tile in the middle of that view is in the cache.
    static bool IsCached(Vector3 pose)
    {
        MapCamera camera;
        camera.SetPose(pose);
        // Takes the default provider, so a scene with another base map would be looked for under
        // the wrong path. The pose must have the world in view, since front() needs at least one
        // tile.
        const int provider = MapsConfig::GetDefaultTileProvider().Id;
        return QFile::exists(
            TileGrid::TilesInView(camera, TileGrid::ZoomLevelAt(pose.y), provider).front().GetFilePath());
    }

    // Built from top to bottom and torn down in reverse: the server is up before anything can ask
    // it for a tile, and the scanner goes before the window and the list that its event fills.
    FakeTileServer tiles;
    PresentPtr present = OpenPresentation(true);
    DialogWindow window;
    std::vector<int> completed;
    TileScanner scanner;
};

TEST(ScanRoute, VisitsEveryOtherPoseAfterEachUnlessItIsLinear)
{
    const auto headings = [](bool isLinear) {
        std::vector<int> visited;
        for (const MapTileVector3& pose :
             VisitList({{.Rotation = 0}, {.Rotation = 1}, {.Rotation = 2}}, isLinear))
            visited.push_back(pose.Rotation);
        return visited;
    };
    EXPECT_EQ(headings(true), (std::vector{0, 1, 2}));
    // Each pose is followed by all the others in their order, so n poses make n * n visits: 0 1 2,
    // then 1 0 2, then 2 0 1, nine for three.
    EXPECT_EQ(headings(false), (std::vector{0, 1, 2, 1, 0, 2, 2, 0, 1}));
}

TEST(TileScanPlayback, AFlightGathersTheTilesOfEveryMomentOfItAndOfEverySway)
{
    const struct
    {
        Vector3d From;
        Vector3d To;
        double FromHeading;
        double ToHeading;
        QSize Window;
    } flights[] = {
        // Up from a pin and far away, down to one, and a short turn that stays in view.
        {{Ankara.x, 2, Ankara.y}, {Ankara.x + 3000, 700, Ankara.y - 800}, 0, 40, {1600, 900}},
        {{Ankara.x + 3000, 30000, Ankara.y}, {Ankara.x - 1415, 2, Ankara.y + 565}, 355, 10, {1600, 900}},
        {{Ankara.x, 5000, Ankara.y}, {Ankara.x + 100, 4000, Ankara.y + 50}, 0, 180, {1600, 900}},
        // A target that the scan's wide view sees and a narrow window does not: the presenter rises.
        {{Ankara.x, 1000, Ankara.y}, {Ankara.x + 778, 800, Ankara.y}, 0, 0, {1024, 768}},
    };
    // A fixed seed gives the same swings in every run, so a missing tile can be found again.
    QRandomGenerator random(7);
    const auto swayed = [&random](double heading) {
        return heading + random.bounded(1.0) * PresentCamera::SwayDegrees;
    };
    for (const auto& [from, to, fromHeading, toHeading, window] : flights) {
        MapCamera scan;
        scan.Pitch = MapCamera::PresenterPitchDegrees;
        // The scan looks through a view of at least 16:9 at the window's height. 1024 x 768
        // becomes about 1365 x 768, while 1600 x 900 has that shape already and stays as it is.
        scan.Viewport = {{}, QSizeF(window).expandedTo({window.height() * 16.0 / 9, 0})};
        scan.SetPose(from);
        scan.Heading = fromHeading;
        MapCamera presenter = scan;
        presenter.Viewport = {{}, QSizeF(window)};
        presenter.Heading = swayed(fromHeading);

        TileCollector collector(scan, window);
        // Moves the scan's camera along as it gathers, so the camera must stand at the target
        // afterwards, ready for the next leg of a route.
        collector.CollectFlightTo(scan, to, toHeading, 1);
        EXPECT_EQ(scan.Pose(), to);

        // The presenter's frames may fall at any moment of the flight, its sway anywhere in its swing.
        const FlightPath path(presenter, to);
        int missing = 0;
        constexpr int Moments = 20000;
        for (int moment = 0; moment <= Moments; ++moment) {
            const double progress = double(moment) / Moments;
            presenter.Position = path.PositionAt(progress);
            presenter.Altitude = path.AltitudeAt(progress);
            // Draws a new swing for every moment, wider than any real sway, which would move on
            // smoothly from one frame to the next.
            presenter.Heading = swayed(LerpAngle(fromHeading, toHeading, progress));
            TileSet tiles;
            // The call fills the set and returns its zoom level, under which the collector must
            // hold the same tiles. If it has no such level, every tile of the moment counts as
            // missing.
            const auto level = collector.ByLevel().find(TileGrid::GetTilesInViewport(presenter, tiles, 1));
            missing += int(std::ranges::count_if(tiles, [&](const TileIdentifier& tile) {
                return level == collector.ByLevel().end() || !level->second.contains(tile);
            }));
        }
        EXPECT_EQ(missing, 0) << from.y << " to " << to.y << " in " << window.width();
    }
}

/// Six scenes over Turkey, as a new user makes them: the whole country, a single pin and four regions, on a
/// presentation without a start camera of its own.
PresentPtr OpenTurkey()
{
    const PresentPtr present = OpenPresentation(true);
    present->StartCam = {};
    MapSettings::SetCameraRotate(true);
    // Takes two opposite corners and goes round them: south-west, south-east, north-east,
    // north-west.
    const auto area = [](Vector2 southWest, Vector2 northEast) {
        return MakeMarker(MarkerType::Polygon,
                          {southWest, {northEast.x, southWest.y}, northEast, {southWest.x, northEast.y}});
    };
    AddScene({area({-2500, -1850}, {4420, 1000})});
    AddScene({MakeMarker(MarkerType::Point, {{-1415, 565}})});
    AddScene({area({-2200, -1500}, {-1000, 0})});
    AddScene({area({0, 300}, {3000, 900})});
    // The one scene with a turned camera, so that the flights to it and away from it change the
    // heading as well.
    AddScene({area({2500, -1000}, {4200, 500})})->MapData->CameraRotation = 40;
    AddScene({area({-800, -1700}, {1500, -1000})});
    return present;
}

/// The presenter's camera and streamer in a window of that size, which they fill, without drawing it.
struct Presenter
{
    explicit Presenter(QSize size)
    {
        camera.Viewport = {{}, QSizeF(size)};
        zone.Place(camera.Viewport, size);
        // The streamer asks for the tiles of every frame, not only of every fifth.
        streamer.refresh_speed = 1;
    }

    /// Flies to the scene and stays there for a whole swing of the sway.
    void Play(const ScenePtr& scene)
    {
        SceneListView::SetActiveScene(scene);
        rig.MoveToScene(*scene->MapData);
        while (rig.IsFlying())
            StepFrames();
        StepSeconds(SwingSeconds);
    }

    /// Sets off to the scene and leaves it for the next one that long after.
    void Pass(const ScenePtr& scene, double seconds)
    {
        SceneListView::SetActiveScene(scene);
        rig.MoveToScene(*scene->MapData);
        // Returns without waiting for the landing, so the next flight may set off from a pose that
        // belongs to no scene.
        StepSeconds(seconds);
    }

    static constexpr double SwingSeconds = 5.5;
    // The order counts: the streamer is built from the camera, and the rig from the camera and the
    // zone.
    MapCamera camera;
    MapMarkerZone zone;
    MapStreamer streamer{camera};
    PresentCamera rig{camera, zone};
};

/// The tiles asked of the server, as "zoom/x/y".
QStringList AskedTiles(const std::vector<ReceivedRequest>& requests, std::size_t from)
{
    QStringList tiles;
    for (std::size_t i = from; i < requests.size(); ++i) {
        // "/osm/10/5/7.png" gives "10/5/7". An address of another form gives an empty string,
        // which stays in the list and so spoils a comparison with an empty one.
        const auto address = QRegularExpression(R"((\d+/\d+/\d+)\.\w+$)").match(requests[i].Path());
        tiles += address.captured(1);
    }
    // A tile asked for again after a failure counts once, and sorting makes the order of arrival
    // irrelevant.
    tiles.removeDuplicates();
    tiles.sort();
    return tiles;
}

/// Scans the presentation in a window of that size and plays it through at that size, the tile server
/// answering nothing but failures. With `hurrySeconds` each scene but the last is left for the next that long
/// after the camera sets off for it. Gives the tiles that the presenter asked for.
QStringList TilesMissedOffline(QSize size, bool isLinear, double hurrySeconds = 0)
{
    FakeTileServer server;
    const PresentPtr present = OpenTurkey();
    // Tiles left by an earlier scan would hide a gap in this one, so the cache starts empty.
    QDir(PathOf::Maps).removeRecursively();
    {
        const TestWindow window("import QtQuick\nimport Velanto.Ui\nItem { DialogLayer {} }", {}, size);
        TileScanner scanner;
        Static::ScanMapLinear = isLinear;
        scanner.StartCompleteScan();
        EXPECT_TRUE(StepUntil([] { return !Static::ActivePresent; }, 120));
    }
    EXPECT_TRUE(MapCacheData::Get().IsPresentationCached(present->Id));
    // Requests before this index belong to the scan, those from it on to the presenter. The scan
    // has ended and its window is gone, so the two cannot mix.
    const std::size_t scanned = server.Requests().size();

    server.SetHandler([](const ReceivedRequest&) { return FakeAnswer{.Status = 404}; });
    // The scan cleared the active presentation when it ended; the presenter needs it back before
    // its camera and streamer are made.
    Static::ActivePresent = present;
    Static::IsEditor = false;
    const int asked = Araclar::TileRequestCounter;
    {
        Presenter presenter(size);
        // The start pose gets a full swing of the sway too, before the first scene is played.
        StepSeconds(Presenter::SwingSeconds);
        const auto scenes = GroupListView::SequenceOf(*present, GroupListView::HiddenScenes::Skip);
        for (const ScenePtr& scene : scenes) {
            if (hurrySeconds > 0 && scene != scenes.back())
                presenter.Pass(scene, hurrySeconds);
            else
                presenter.Play(scene);
        }
        // The client counts a request when it opens it, the server when it has arrived. Waiting
        // until both have grown by the same number keeps a late one from slipping past the result.
        EXPECT_TRUE(StepUntil([&] {
            return server.Requests().size() - scanned == std::size_t(Araclar::TileRequestCounter - asked);
        }));
    }
    SceneListView::SetActiveScene(nullptr);
    Static::ActivePresent = nullptr;
    return AskedTiles(server.Requests(), scanned);
}

TEST(TileScanPlayback, APoseGathersWhatTheStreamerAsksForWhenAFrameShowsIt)
{
    const PresentPtr present = OpenPresentation(false);
    const struct
    {
        Vector2 Offset;
        float Altitude;
        int Heading;
    } poses[] = {{{0, 0}, 2, 0}, {{-1415, 565}, 700, 40}, {{3000, -800}, 30000, 355}};
    for (const auto& [offset, altitude, heading] : poses) {
        const FakeTileServer server;
        present->StartCam = {Ankara.x + offset.x, altitude, Ankara.y + offset.y};
        present->Properties.StartRotation = heading;
        const PresenterMapWindow window({1600, 900});
        window.WaitForTiles();

        const MapCamera& camera = window.Map().Camera();
        // Uses the camera of the live window, so view and heading are those for which the streamer
        // has just asked.
        TileCollector collector(camera, camera.Viewport.size());
        collector.CollectPose(camera, MapsConfig::GetSceneTileProvider().Id);
        QStringList collected;
        for (const auto& [zoomLevel, tiles] : collector.ByLevel()) {
            for (const TileIdentifier& tile : tiles)
                collected += QString("%1/%2/%3").arg(zoomLevel).arg(tile.GetTileX()).arg(tile.GetTileY());
        }
        // Sorted like the list of requests. The two must be equal, so a tile gathered for nothing
        // fails the test just as a missing one does.
        collected.sort();
        EXPECT_FALSE(collected.isEmpty());
        EXPECT_EQ(collected, AskedTiles(server.Requests(), 0)) << altitude;
    }
}

void ExpectEitherScanToPlayOffline(QSize size)
{
    for (const bool isLinear : {true, false}) {
        // An empty list is expected, so a failure prints the very tiles that the scan left out.
        EXPECT_EQ(TilesMissedOffline(size, isLinear), QStringList())
            << size.width() << " x " << size.height() << (isLinear ? ", linear" : ", with transitions");
    }
}

TEST(TileScanPlayback, APresentationPlaysOfflineOnTheTilesOfEitherScanInAWideWindow)
{
    ExpectEitherScanToPlayOffline({1600, 900});
}

TEST(TileScanPlayback, APresentationPlaysOfflineOnTheTilesOfEitherScanInANarrowWindow)
{
    ExpectEitherScanToPlayOffline({1024, 768});
}

TEST(TileScanPlayback, APresenterWhoStepsOnBeforeTheCameraLandsFindsTheTilesOfTheScan)
{
    for (const double seconds : {2.5}) {
        for (const bool isLinear : {true, false})
            EXPECT_EQ(TilesMissedOffline({1600, 900}, isLinear, seconds), QStringList())
                << seconds << (isLinear ? " s, linear" : " s, with transitions");
    }
}

TEST_F(TileScan, CachesThePlayedScenesAndNotTheHiddenOnes)
{
    const Vector3 played{Ankara.x, 4000, Ankara.y};
    // At the same altitude but far off, so that its middle tile can come into the cache only by a
    // scan of its own scene.
    const Vector3 hidden{-30000, 4000, -9000};
    AddScene()->MapData->ForcedCamera = played;
    const ScenePtr hiddenScene = AddScene();
    hiddenScene->MapData->ForcedCamera = hidden;
    // The group switches the scene off; the scene itself still has its pose and stays in the
    // presentation.
    present->RootGroup->Groups.front()->DisableScene(hiddenScene->Id);

    scanner.StartCompleteScan();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_TRUE(IsCached(played));
    EXPECT_FALSE(IsCached(hidden));
    EXPECT_TRUE(IsListed());
    EXPECT_EQ(completed, std::vector{1});
    EXPECT_FALSE(DProgress::InProgress());
}

TEST_F(TileScan, NeverHasMoreDownloadsOpenThanTheLimit)
{
    // Fewer than the connections that Qt opens to one host, or that would be what is measured.
    Static::IsMobile = false;
    InitConfig::Get().ParallelDownloadLimit_Low = 3;
    UserSettings::SetParallelDownloadLimit(ParallelDownloadLimit::LOW);
    tiles.SetHandler([](const ReceivedRequest& request) {
        FakeAnswer answer = FakeTileServer::Tile(request);
        // The delay makes downloads overlap, so that the limit is really reached. More than 3
        // would break it, and fewer would mean that a free place was left unused.
        answer.DelayMilliseconds = 40;
        return answer;
    });

    scanner.StartCompleteScan();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(tiles.MostOpenRequests(), 3);
}

TEST_F(TileScan, KeepsAsManyDownloadsOpenAsTheChosenLimitAgainstASlowServer)
{
    // Each tile comes 250 ms after the client has as many downloads open as it may: on a loaded machine
    // opening them all can take longer than that. Should it never get there, the tiles come after a while.
    const auto slowly = [](const FakeHttpServer& server, int mostOpen) {
        // Held by shared pointers, because the handler and every held answer use the same flag and
        // clock after this function has returned.
        auto opened = std::make_shared<bool>(false);
        auto clock = std::make_shared<QElapsedTimer>();
        return [&server, mostOpen, opened, clock](const ReceivedRequest& request) {
            if (!clock->isValid())
                clock->start();
            FakeAnswer answer = FakeTileServer::Tile(request);
            answer.DelayMilliseconds = 250;
            answer.HoldUntil = [&server, mostOpen, opened, clock] {
                // Once the full number has been open, the flag stays true. Without it the last
                // tiles, when fewer are left than the limit, would hang until the ten seconds
                // since the first request are over.
                return *opened = *opened || server.OpenRequests() >= mostOpen || clock->hasExpired(10'000);
            };
            return answer;
        };
    };
    tiles.SetHandler(slowly(tiles, 30));
    Static::IsMobile = false;
    UserSettings::SetParallelDownloadLimit(ParallelDownloadLimit::HIGH);
    scanner.StartCompleteScan();
    ASSERT_TRUE(WaitForEnd());
    // With 30 tiles or fewer the number of open downloads could not show where the limit lies.
    ASSERT_GT(tiles.Requests().size(), 30u);
    EXPECT_EQ(tiles.MostOpenRequests(), 30);
    EXPECT_TRUE(IsListed());

    // The pass on its own at the other choices and on a phone, each over tiles of a level of its own.
    const struct
    {
        ParallelDownloadLimit Choice;
        bool IsMobile;
        int MostOpen;
    } cases[] = {{ParallelDownloadLimit::LOW, false, 10},
                 {ParallelDownloadLimit::MEDIUM, false, 20},
                 {ParallelDownloadLimit::HIGH, true, 15}};
    int zoom = 8;
    for (const auto& [choice, isMobile, mostOpen] : cases) {
        // 8 columns by 8 rows are 64 tiles, well above the highest limit here, 20. The level rises
        // from 8 to 10 over the cases, so no case finds its tiles already in the cache.
        std::vector<TileIdentifier> list;
        for (int column = 0; column < 8; ++column) {
            for (int row = 1; row <= 8; ++row)
                list.push_back({zoom, {column, row}, MapsConfig::GetDefaultTileProvider().Id});
        }
        ++zoom;
        FakeTileServer server;
        server.SetHandler(slowly(server, mostOpen));
        Static::IsMobile = isMobile;
        UserSettings::SetParallelDownloadLimit(choice);
        EXPECT_TRUE(RunTask(CacheZoomTiles(list, InitConfig::ParallelDownloadLimit())));
        EXPECT_EQ(server.Requests().size(), list.size());
        EXPECT_EQ(server.MostOpenRequests(), mostOpen)
            << ParallelDownloadLimitTranslator::GetName(choice).toStdString();
    }
}

TEST_F(TileScan, RetriesOnlyTheTilesThatFailed)
{
    // The first four answers fail and all later ones succeed, since the counter only goes on
    // falling.
    int failuresLeft = 4;
    tiles.SetHandler([&](const ReceivedRequest& request) {
        return --failuresLeft >= 0 ? FakeAnswer{.Status = 503} : FakeTileServer::Tile(request);
    });
    scanner.StartCompleteScan();
    window.WaitFor("Yes");
    window.Screenshot("scan-retry");
    // Read while the question is open, when the first pass is over. Four more requests at the end
    // then mean that the good tiles were not fetched again and that each failed one needed a
    // single new try.
    const std::size_t firstPass = tiles.Requests().size();

    window.Click("Yes");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(tiles.Requests().size(), firstPass + 4);
    EXPECT_TRUE(IsListed());
}

TEST_F(TileScan, TilesThatCannotBeWrittenAreSkippedAndLeaveThePresentationUnlisted)
{
    // A plain file takes the name of the folder that the tiles belong in, so the folder cannot be
    // made and no tile can be written.
    ASSERT_TRUE(QDir().mkpath(PathOf::Maps)
                && WriteFileSafely(QDir(PathOf::Maps).filePath("256px"), "in the way"));
    scanner.StartCompleteScan();
    window.WaitFor("No");
    window.Click("No");

    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(IsListed());
    // Declining the retry still counts as a completed scan, unlike a cancel; only the listing is
    // withheld, as tiles are missing.
    EXPECT_EQ(completed, std::vector{1});
    EXPECT_FALSE(DProgress::InProgress());
}

TEST_F(TileScan, TilesOfAnotherSizeThanTheConfiguredOneDoNotCountAsCached)
{
    // The server goes on sending its usual tiles, which no longer have the configured size, so the
    // downloads succeed and the scan still ends in the retry question.
    InitConfig::Get().TileResolution = 512;
    scanner.StartCompleteScan();
    window.WaitFor("No");
    window.Click("No");

    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(IsListed());
}

TEST_F(TileScan, WaitsForTheDataServerUntilItIsCancelled)
{
    ConnectionStatus::DataServerConnection = false;
    scanner.StartCompleteScan();
    StepSeconds(1);
    EXPECT_TRUE(DProgress::Instance().Info().startsWith("Downloading Map Tiles\nRemaining: "));
    // The progress text already shows what remains, yet nothing is asked for while the data server
    // is away.
    EXPECT_TRUE(tiles.Requests().empty());

    window.Click("Cancel");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(IsListed());
    EXPECT_TRUE(completed.empty());
}

TEST_F(TileScan, ALongReplayMovesTheOverlayAndStopsWhenCancelledWithoutFetchingOrListing)
{
    // Far apart and far from one another, so that the flights between them take many frames to replay.
    Static::ScanMapLinear = false;
    // A grid of 8 columns and 5 rows, at altitudes from 2 to 41. In a route that is not linear, 40
    // poses alone make 40 * 40 = 1600 visits.
    for (int i = 0; i < 40; ++i)
        AddScene()->MapData->ForcedCamera = {Ankara.x + 3000 * (i % 8) - 12000, float(2 + i),
                                             Ankara.y + 4000 * (i / 8)};
    scanner.StartCompleteScan();
    ASSERT_TRUE(StepUntil([] { return DProgress::Instance().Info() == "Collecting Map Tiles"; }));
    StepFrames();
    const int counted = DProgress::CurrentProcess;
    // Progress must move while tiles are still being gathered, which it cannot if the whole replay
    // is done in one go. Staying below the total then shows that the cancel comes in the middle.
    EXPECT_TRUE(StepUntil([counted] { return DProgress::CurrentProcess > counted; }, 2));
    EXPECT_LT(DProgress::CurrentProcess, DProgress::TotalProcess);

    window.Click("Cancel");
    ASSERT_TRUE(WaitForEnd());
    // Gives a download or a late completion event the time to turn up, if the cancel had left one
    // behind.
    StepSeconds(0.5);
    EXPECT_TRUE(tiles.Requests().empty());
    EXPECT_FALSE(IsListed());
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(DProgress::InProgress());
}

TEST_F(TileScan, TheRetryQuestionNamesTheBaseMapWithMostFailuresAndCountsAll)
{
    const TileProviderBase& few = *MapsConfig::OfferedProviders().front();
    const TileProviderBase& many = *MapsConfig::OfferedProviders().back();
    std::vector skipped(3, TileIdentifier{.MapType = few.Id});
    // Growing the list keeps what is in it, so there are now three tiles of each base map. At a
    // tie the question names the one that comes first in the list, with the total of 6.
    skipped.resize(6, {.MapType = many.Id});
    EXPECT_TRUE(Markups().plain(RetryQuestion(skipped)).contains(few.Name() + " haritasına ait 6 adet"));
    // Two more make it 5 against 3: the name changes to the other base map, and the number is
    // again that of all failures, 8.
    skipped.resize(8, {.MapType = many.Id});
    EXPECT_TRUE(Markups().plain(RetryQuestion(skipped)).contains(many.Name() + " haritasına ait 8 adet"));

    // A retry runs at half the limit, rounded down, but not below 5: 30 gives 15, 15 gives 7, and
    // 7 gives 5 instead of 3.
    EXPECT_EQ((std::vector{RetryLimit(30), RetryLimit(15), RetryLimit(7)}), (std::vector{15, 7, 5}));
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
