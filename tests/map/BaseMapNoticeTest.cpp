#include "core/config/InitConfig.h"
#include "map/tiles/MapsConfig.h"
#include "support/map/FakeTileServer.h"
#include "support/map/MapWindow.h"

#include <QElapsedTimer>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

constexpr auto ClosedPort = "http://127.0.0.1:1";

qsizetype LogLines(const QString& text)
{
    return std::ranges::count_if(Log::History(),
                                 [&](const LogEntry& entry) { return entry.Text.contains(text); });
}

QString Notice(const MapWindow& window)
{
    const QQuickItem* notice = window.Find("baseMapNotice");
    return notice ? notice->property("text").toString() : QString();
}

/// Moves over new ground, which the map must fetch.
void Fly(MapWindow& window, double east)
{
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

    QElapsedTimer clock;
    clock.start();
    EditorMapWindow window;
    const QString name = MapsConfig::GetSceneTileProvider().Name();
    ASSERT_TRUE(StepUntil([&] { return Notice(window).contains(name); }, 5));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(Notice(window), "The base map " + name + " cannot be reached; saved tiles still show.");
    window.Screenshot("base-map-unreachable");

    for (const double east : {40, 80, 120})
        Fly(window, east), StepSeconds(2);
    EXPECT_EQ(LogLines("cannot be reached"), 1);
    EXPECT_EQ(LogLines("Connection refused"), 1);
}

TEST(BaseMapNotice, ComesWhenTheServiceFailsAndGoesWhenTilesComeAgainInBothLanguages)
{
    FakeTileServer server;
    const PresentPtr present = OpenPresentation(true);
    EditorMapWindow window({640, 480});
    window.WaitForTiles();
    EXPECT_EQ(Notice(window), "");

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

        server.SetHandler(&FakeTileServer::Tile);
        Fly(window, east += 50);
        ASSERT_TRUE(StepUntil([&] { return Notice(window).isEmpty(); }, 10));
    }
    EXPECT_EQ(LogLines("cannot be reached"), 2);
    EXPECT_EQ(LogLines("gives tiles again"), 2);
}

} // namespace Dravik::VelantoConnect
