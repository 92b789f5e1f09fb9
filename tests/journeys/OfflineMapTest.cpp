/*
 * Scans a presentation's map into files and then plays it with the server stopped and the tile
 * service answering 404. The three scenes choose their view in different ways, so the scan has to
 * work out each view as the player will. Scan drives the home screen and waits for the completion
 * event, and ExpectBaseMapOnceLanded compares the tiles that a view needs with the files on the
 * disk. The number of tile requests shows whether anything was asked for again.
 */
#include "core/files/MapCacheData.h"
#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "map/camera/PresentCamera.h"
#include "map/tiles/MapStreamer.h"
#include "map/tiles/MapsConfig.h"
#include "server/session/ApplicationContainer.h"
#include "storage/presents/PresentSync.h"
#include "support/app/SignedInApp.h"
#include "support/home/HomeSteps.h"
#include "support/map/FakeTileServer.h"
#include "support/map/MapWindow.h"
#include "support/presenter/PresenterSteps.h"

#include <QFile>

namespace Dravik::VelantoConnect::Testing {

namespace {

// The same label serves to start a scan and to check that it is no longer offered.
const QString DownloadMap = "Download the map for offline use";

/// A scene that is framed by its markers, one with its own turned camera and base map, and one with neither.
PresentPtr MakeTour()
{
    const auto present = std::make_shared<PresentData>();
    present->Name = "Tour";
    present->UserId = ApplicationContainer::UserId();
    present->StartCam = {Ankara.x, 3000, Ankara.y};
    const GroupPtr group = present->RootGroup->Groups.emplace_back(std::make_shared<GroupData>());
    group->Name = "Stops";
    for (const QString name : {"Framed", "Turned", "Bare"}) {
        const ScenePtr scene = group->Scenes.emplace_back(std::make_shared<SceneData>());
        scene->Name = name;
        scene->UserId = present->UserId;
    }
    group->Scenes[0]->MapData->MapMarkers = {MakeMarker(MarkerType::Path, {{0, 0}, {100, 900}})};
    *group->Scenes[1]->MapData = {.MapType = MapsConfig::OfferedProviders().back()->Id,
                                  .ForcedCamera = {Ankara.x + 2000, 1500, Ankara.y},
                                  .CameraRotation = 60};
    return present;
}

/// Gives the presentation's id.
int Scan(const SignedInApp& app, const QString& linear)
{
    int scanned = 0;
    const QObject listener;
    // Attached before the click, so the event cannot be missed. The callback writes to a local
    // variable, and the listener it is tied to is local as well.
    EventManager::OnScanCompleted.Attach(&listener, [&scanned](int id) { scanned = id; });
    ClickInRow(app, "Tour", DownloadMap);
    app.Click("Yes");
    app.Click(linear);
    EXPECT_TRUE(StepUntil([&scanned] { return scanned != 0; }, 120));
    app.WaitForHome();
    return scanned;
}

void ExpectBaseMapOnceLanded(const AppDriver& app)
{
    // The order counts: a flying camera keeps changing which tiles it wants, so settling is
    // awaited after it has landed.
    ASSERT_TRUE(StepUntil([] { return !PresentCamera::Instance()->IsFlying(); }, 60));
    StepSeconds(1);
    ASSERT_TRUE(StepUntil([] { return MapStreamer::Instance()->IsSettled(); }));
    app.Screenshot("offline-" + PlayPosition());

    // A coarser tile would show where one of the view's own level is missing.
    const MapStreamer& streamer = *MapStreamer::Instance();
    // Guards against a map that shows nothing at all.
    EXPECT_FALSE(streamer.VisibleTiles().empty());
    const auto needed = TileGrid::TilesInView(*Harita::ActiveCamera, streamer.CurrentZoomLevel(),
                                              MapsConfig::GetSceneTileProvider().Id);
    for (const TileIdentifier& tile : needed) {
        // A tile in the list may still lie outside the ground the camera sees; such a tile need
        // not have a file.
        if (Harita::ActiveCamera->Footprint().Overlaps(tile.Bounds()))
            EXPECT_TRUE(QFile::exists(tile.GetFilePath()))
                << qPrintable(PlayPosition() + ' ' + tile.GetFilePath());
    }
}

TEST(OfflineMap, AScannedPresentationPlaysWithoutAnyServer)
{
    LocalServerFixture server;
    FakeTileServer tiles;
    {
        const SignedInApp app(server);
        // Saved past the user interface, which is why the list must be refreshed before the scan.
        ASSERT_TRUE(RunTask(SaveToServerCoroutine(MakeTour())));
        app.Click("Refresh");
        app.WaitForHome();
        const int id = Scan(app, "No");
        EXPECT_FALSE(app.Find(DownloadMap));

        const std::size_t requests = tiles.Requests().size();
        // Removes the mark but not the tiles, so the second scan runs in full, finds them on the
        // disk and sends no request.
        MapCacheData::Get().RemoveCachedPresentationID(id);
        Scan(app, "No");
        EXPECT_EQ(tiles.Requests().size(), requests);
        EXPECT_TRUE(MapCacheData::Get().IsPresentationCached(id));
    }
    // The tile service now fails whatever it is asked, and says what it was asked.
    tiles.SetHandler([](const ReceivedRequest&) { return FakeAnswer{.Status = 404}; });
    // The baseline for the last check. Failed requests are counted too, so even a vain attempt
    // during offline play would show.
    const std::size_t scanned = tiles.Requests().size();
    server.Stop();

    const AppDriver offline;
    offline.Click("Continue Offline");
    offline.WaitForScreen(STR::SceneHome());
    ClickInRow(offline, "Tour", "Play");
    offline.WaitForScreen(STR::ScenePresenter());
    offline.Click("Start the presentation");
    for (const QString scene : {"Framed", "Turned", "Bare"}) {
        EXPECT_EQ(PlayPosition(), scene);
        ExpectBaseMapOnceLanded(offline);
        // Leads to the next scene, in the order in which the tour was made.
        offline.Press(Qt::Key_Right);
    }
    EXPECT_EQ(tiles.Requests().size(), scanned);
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
