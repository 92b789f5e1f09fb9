/*
 * Runs an editor map window against tile services that refuse, fail or answer, and compares the
 * notice on screen with the lines in the log. The first test points the configured addresses at a
 * port that refuses connections, while the second uses a local server whose handler is swapped
 * between failing and working. Both move the camera to new ground so that tiles have to be
 * requested, step the window until the notice changes, then count log lines. The addresses or the
 * server must be in place before the window is created, because its first requests go out from
 * there.
 */
#include "core/config/InitConfig.h"
#include "core/files/MapCacheData.h"
#include "core/state/EventManager.h"
#include "map/tiles/MapsConfig.h"
#include "map/tiles/TileIdentifier.h"
#include "support/map/FakeTileServer.h"
#include "support/map/MapWindow.h"

#include <QElapsedTimer>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

// Nothing normally listens on port 1 of the local machine, so a connection is refused at once
// instead of running into a timeout. The log check for "Connection refused" rests on this.
constexpr auto ClosedPort = "http://127.0.0.1:1";

// Counts over the whole log history, so the expected numbers are totals so far and not what the
// last step added.
qsizetype LogLines(const QString& text)
{
    return std::ranges::count_if(Log::History(),
                                 [&](const LogEntry& entry) { return entry.Text.contains(text); });
}

// A missing item and an item with empty text both read as an empty string, which the tests take as
// no notice.
QString Notice(const MapWindow& window)
{
    const QQuickItem* notice = window.Find("baseMapNotice");
    return notice ? notice->property("text").toString() : QString();
}

/// Moves over new ground, which the map must fetch.
void Fly(MapWindow& window, double east)
{
    // The offset counts from Ankara and not from the present position, so callers must pass a
    // growing value to reach new ground: 40, 80, 120.
    window.Map().Camera().SetPose({Ankara.x + east, 100, Ankara.y});
}

} // namespace

TEST(BaseMapNotice, WithEveryTileServiceOnAClosedPortTheEditorsMapSaysSoWithinFiveSecondsAndTheLogOnce)
{
    const PresentPtr present = OpenPresentation(true);
    TileServiceSettings& services = InitConfig::Get().TileServices;
    for (QString* address : {&services.OpenStreetMap, &services.OpenTopoMap, &services.Here,
                             &services.Wikimedia, &services.Thunderforest, &services.Esri, &services.TUCBS,
                             &services.TUCBS2, &services.HGMProxy, &services.HGMImagery, &services.HGMAtlas})
        *address = ClosedPort;
    MapStreamer::use_online = true;

    // Started before the window is built, so the five seconds include opening it.
    QElapsedTimer clock;
    clock.start();
    EditorMapWindow window;
    const QString name = MapsConfig::GetSceneTileProvider().Name();
    ASSERT_TRUE(StepUntil([&] { return Notice(window).contains(name); }, 5));
    EXPECT_LT(clock.elapsed(), 5000);
    // Nothing of this presentation was kept for offline use, and the notice promises no tile of it.
    EXPECT_EQ(Notice(window), "The base map " + name
                                  + " cannot be reached. Maps cached for offline use still show, but this "
                                    "scene's map has not been cached.");
    window.Screenshot("base-map-unreachable");

    // Once the presentation is cached, and again after an edit that outdates its cache.
    const std::pair<bool, QString> cases[] = {
        {true, "The base map " + name + " cannot be reached; maps cached for offline use still show."},
        {false, "this scene's map has not been cached."},
    };
    // No frame is stepped between the change and the check, so the notice has to follow at once.
    // Removal raises no event here, yet the text must change then too.
    for (const auto& [isCached, text] : cases) {
        MapCacheData list = MapCacheData::Get();
        if (isCached) {
            list.AddCachedPresentationID(present->Id);
            EventManager::OnScanCompleted.Raise(present->Id);
        } else {
            list.RemoveCachedPresentationID(present->Id);
        }
        EXPECT_TRUE(Notice(window).endsWith(text)) << qPrintable(Notice(window));
    }

    // Three more places fail as well, but the log must still hold a single line of each kind.
    for (const double east : {40, 80, 120})
        Fly(window, east), StepSeconds(2);
    EXPECT_EQ(LogLines("cannot be reached"), 1);
    EXPECT_EQ(LogLines("Connection refused"), 1);
}

TEST(BaseMapNotice, ComesWhenTheServiceFailsAndGoesWhenTilesComeAgainInBothLanguages)
{
    // Declared before the windows, so it is destroyed after them and can answer as long as they
    // live.
    FakeTileServer server;
    const PresentPtr present = OpenPresentation(true);
    EditorMapWindow window({640, 480});
    window.WaitForTiles();
    EXPECT_EQ(Notice(window), "");
    // The colour of a fetched tile over Ankara, kept to recognise the same tile at the end.
    const QColor fetched = window.ColorAt({0, 0});
    // Keeps what the map shows, as a download for offline use does. The paths end in zoom/x/y.png.
    const std::vector<ReceivedRequest> shown = server.Requests();
    for (const ReceivedRequest& request : shown) {
        // Takes the last three parts of the path. "/5/17/11.png" splits into four parts, the first
        // one empty, and has three slashes, so mid(1) leaves 5, 17 and 11.png.
        const QList<QByteArray> path = request.Path().split('/').mid(request.Path().count('/') - 2);
        const int zoom = path.at(0).toInt();
        const int extent = TileIdentifier::ExtentAt(zoom);
        // The server counts tiles from a corner with y growing downwards, the identifier from the
        // middle with y growing upwards. With an extent of 8, tile 9, 6 of a path becomes 1, 2.
        const TileIdentifier tile{
            zoom,
            {path.at(1).toInt() - extent, extent - path.at(2).split('.').first().toInt()},
            MapsConfig::GetSceneTileProvider().Id};
        ASSERT_TRUE(RunTask(tile.GetTileTexture2D())) << request.Target.constData();
    }

    // Grows by 50 before each flight, 50 and 100 in the first round, 150 and 200 in the second,
    // 250 at the end, so no place is visited twice.
    double east = 0;
    const struct
    {
        FakeAnswer Answer;
        bool IsTurkish;
    } failures[] = {{FakeAnswer{.Status = 503}, false}, {FakeAnswer::Drop(), true}};
    for (const auto& [answer, isTurkish] : failures) {
        InitConfig::SetIsTurkish(isTurkish);
        server.SetHandler([answer](const ReceivedRequest&) { return answer; });
        Fly(window, east += 50);
        const QString name = MapsConfig::GetSceneTileProvider().Name();
        ASSERT_TRUE(StepUntil([&] { return Notice(window).contains(name); }, 10));
        EXPECT_EQ(Notice(window).contains("ulaşılamıyor"), isTurkish) << qPrintable(Notice(window));
        // A change of language while it shows is followed.
        InitConfig::SetIsTurkish(!isTurkish);
        // The Turkish word stands in the Turkish text alone, so its presence tells the language.
        // No frame is stepped after the switch.
        EXPECT_EQ(Notice(window).contains("ulaşılamıyor"), !isTurkish) << qPrintable(Notice(window));
        InitConfig::SetIsTurkish(isTurkish);

        server.SetHandler(&FakeTileServer::Tile);
        Fly(window, east += 50);
        ASSERT_TRUE(StepUntil([&] { return Notice(window).isEmpty(); }, 10));
    }
    // One line for each of the two outages, in English although the second notice was Turkish.
    // Switching the language adds none.
    EXPECT_EQ(LogLines("cannot be reached"), 2);
    EXPECT_EQ(LogLines("gives tiles again"), 2);

    // While the service fails, a new map over the first place shows the tiles kept there, beside the notice.
    server.SetHandler([](const ReceivedRequest&) { return FakeAnswer::Drop(); });
    Fly(window, east += 50);
    ASSERT_TRUE(StepUntil([&] { return !Notice(window).isEmpty(); }, 10));
    // A second window has drawn nothing yet, so what it shows over Ankara has to come from the
    // tiles kept above.
    EditorMapWindow again({640, 480});
    Fly(again, 0);
    again.WaitForTiles();
    EXPECT_FALSE(Notice(again).isEmpty());
    EXPECT_EQ(again.ColorAt({0, 0}), fetched);
    // If a tile had the background's colour, the comparison before this would also hold for an
    // empty map.
    EXPECT_NE(fetched, again.Map().Camera().BackgroundColor.ToQColor().rgb());
}

} // namespace Dravik::VelantoConnect
