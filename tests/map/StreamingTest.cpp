#include "core/config/InitConfig.h"
#include "core/scenes/SceneListView.h"
#include "map/render/GroundMaterial.h"
#include "support/map/FakeTileServer.h"
#include "support/map/MapWindow.h"
#include "ui/Araclar.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QTest>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

constexpr QSize SmallWindow{640, 480};

/// The tile quarter that covers a ground point, or nothing beyond the edge of the world.
std::optional<QPoint> QuarterAt(Vector2d ground, int zoomLevel)
{
    const Vector2d share{ground.x / 131072 + 0.5, 0.5 - ground.y / 131072};
    if (share.x <= 0 || share.x >= 1 || share.y <= 0 || share.y >= 1)
        return std::nullopt;
    return QPoint(int(std::ldexp(share.x, zoomLevel + 1)), int(std::ldexp(share.y, zoomLevel + 1)));
}

/// Counts the pixels that have not the colour of the ground they show. Within `blur` pixels of a quarter's
/// edge the colours mix, so there only the background, shining through a seam, is wrong.
int WrongPixels(const MapWindow& window, int zoomLevel, double blur = 1.5)
{
    const QImage image = window.Grab();
    const MapCamera& camera = window.Map().Camera();
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto quarterNear = [&](double dx, double dy) {
                return QuarterAt(camera.GroundAt({x + 0.5 + dx * blur, y + 0.5 + dy * blur}), zoomLevel);
            };
            const std::array around{quarterNear(-1, -1), quarterNear(1, -1), quarterNear(-1, 1),
                                    quarterNear(1, 1)};
            if (std::ranges::count(around, std::optional<QPoint>()) > 0)
                continue;
            const QColor color = image.pixelColor(x, y);
            if (std::ranges::count(around, around[0]) == 4)
                wrong += color != FakeTileServer::QuarterColor(zoomLevel + 1, around[0]->x(), around[0]->y());
            else
                wrong += color.red() > 200;
        }
    }
    return wrong;
}

class Streaming : public testing::Test
{
protected:
    void GoTo(Vector2d ground, double altitude)
    {
        camera.SetPose({ground.x, altitude, ground.y});
        window.WaitForTiles();
    }

    /// Steps frames until a stretch of them swaps none, as `frames` counts the window's swaps. A busy machine
    /// may deliver the last tiles late; once they are in, the map must come to rest.
    static void ComeToRest(int& frames)
    {
        for (int settle = 0; settle < 10; ++settle) {
            frames = 0;
            StepFrames(20);
            QTest::qWait(100);
            if (frames == 0)
                return;
        }
    }

    FakeTileServer server;
    PresentPtr present = OpenPresentation(true);
    MapWindow window{"MapView", SmallWindow};
    MapCamera& camera = window.Map().Camera();
    MapStreamer& streamer = window.Map().Streamer();
};

} // namespace

TEST_F(Streaming, TheRightTileIsAtTheRightPlaceOnEveryLevel)
{
    for (int zoomLevel = 1; zoomLevel <= 18; ++zoomLevel) {
        GoTo(Ankara, std::ldexp(1.0, 18 - zoomLevel));
        ASSERT_EQ(window.Map().ZoomLevel(), zoomLevel);
        EXPECT_EQ(WrongPixels(window, zoomLevel), 0) << "at level " << zoomLevel;
    }
    // The coarser levels are kept, but not drawn.
    EXPECT_GT(streamer.TileCount(17), 0);
    for (const MeshStreamer* tile : streamer.VisibleTiles())
        EXPECT_EQ(tile->Tile.ZoomLevel, 18);
}

TEST_F(Streaming, AtTheLowestAltitudeNothingGapsWarpsOrJitters)
{
    for (const auto [pitch, heading] : {std::pair(0, 0), std::pair(30, 0), std::pair(30, 37)}) {
        camera.Pitch = pitch;
        camera.Heading = heading;
        // Steps far smaller than a float can hold out here.
        for (int step = 0; step < 4; ++step) {
            GoTo(Vector2d(Ankara) + Vector2d{0.00023, 0.00031} * step, 1);
            EXPECT_EQ(WrongPixels(window, 18, 0.7), 0) << pitch << " " << heading << " " << step;
        }
    }
}

TEST_F(Streaming, ACoarseTileShowsUntilTheFineOnesComeAndTheseGoOnZoomingOut)
{
    GoTo(Ankara, 100000);
    const int coarseLevel = streamer.CurrentZoomLevel();
    server.SetHandler([](const ReceivedRequest&) { return FakeAnswer::Silence(); });
    camera.Pitch = 30;
    camera.Altitude = 1;
    StepFrames(20);
    EXPECT_EQ(WrongPixels(window, coarseLevel), 0);

    server.SetHandler(&FakeTileServer::Tile);
    GoTo(Ankara, 8);
    GoTo(Ankara, 16);
    EXPECT_EQ(streamer.TileCount(15), 0);
    EXPECT_EQ(WrongPixels(window, 14), 0);
}

TEST_F(Streaming, AnotherBaseMapReplacesTheTilesAndTheAttribution)
{
    GoTo(Ankara, 100);
    const std::size_t requestsBefore = server.Requests().size();
    const ScenePtr scene = AddScene();
    scene->MapData->MapType = 1;
    SceneListView::SetActiveScene(scene);
    EXPECT_TRUE(window.Root()->property("copyrightNote").toString().startsWith("OpenTopoMap"));

    window.WaitForTiles();
    EXPECT_TRUE(server.Requests().at(requestsBefore).Target.startsWith("/topo/"));
    for (const MeshStreamer* tile : streamer.VisibleTiles())
        EXPECT_EQ(tile->Tile.MapType, 1);
}

TEST_F(Streaming, AStillMapIsNotRedrawn)
{
    GoTo(Ankara, 100);
    int frames = 0;
    CountOwnFrames(window.Window(), &window.Map(), frames);
    ComeToRest(frames);
    EXPECT_EQ(frames, 0);

    camera.Heading = 10;
    EXPECT_TRUE(StepUntil([&frames] { return frames > 0; }, 5));
}

TEST_F(Streaming, AMapThatTurnsEveryFewFramesIsDrawnOnceAStep)
{
    GoTo(Ankara, 100);
    window.WaitForTiles();
    int frames = 0;
    CountOwnFrames(window.Window(), &window.Map(), frames);
    ComeToRest(frames);
    ASSERT_EQ(frames, 0);

    // As a slow sway turns it: a step, then a few frames without one.
    constexpr int Steps = 20;
    for (int step = 0; step < Steps; ++step) {
        camera.Heading += 0.1;
        for (int frame = 0; frame < 4; ++frame) {
            StepFrames();
            QTest::qWait(5);
        }
    }
    // Keeping it as a picture between the steps would draw it once more in each.
    EXPECT_LE(frames, Steps + 2);
    EXPECT_FALSE(window.Map().KeepsPixels());
}

TEST_F(Streaming, WhatMovesOverAStillMapDoesNotDrawTheMapAgain)
{
    GoTo(Ankara, 100);
    QQmlComponent component(&window.Engine());
    component.setData("import QtQuick\nRectangle { width: 40; height: 20; color: 'white' }", {});
    std::unique_ptr<QQuickItem> shine(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(shine);
    shine->setParentItem(window.Window()->contentItem());
    ASSERT_TRUE(StepUntil([this] { return window.Map().KeepsPixels(); }, 10));
    // The map is drawn into its picture once.
    window.Grab();

    const qint64 draws = GroundMaterial::DrawCount();
    for (int x = 0; x < 200; x += 10) {
        shine->setX(x);
        StepFrames();
        EXPECT_TRUE(window.Map().KeepsPixels());
        // Draws the window whether or not the frame's own drawing has come yet.
        window.Grab();
    }
    EXPECT_EQ(GroundMaterial::DrawCount(), draws);
    shine->setVisible(false);
    const QImage kept = window.Grab();

    // The same view, drawn straight away.
    camera.Heading = 1;
    StepFrames();
    camera.Heading = 0;
    StepFrames();
    EXPECT_FALSE(window.Map().KeepsPixels());
    EXPECT_EQ(window.Grab(), kept);
    EXPECT_GT(GroundMaterial::DrawCount(), draws);
}

TEST_F(Streaming, ASilentServiceIsNotFloodedAndDoesNotHoldBackTheCache)
{
    ASSERT_TRUE(RunTask(TileIdentifier{10, {0, 1}, 0}.GetTileTexture2D()));
    server.SetHandler([](const ReceivedRequest&) { return FakeAnswer::Silence(); });

    const auto openedBefore = Araclar::TileRequestCounter;
    QElapsedTimer clock;
    clock.start();
    for (int frame = 0; frame < 120; ++frame) {
        camera.SetPose({64.0 + (119 - frame) * 300, 256, 64});
        StepFrames();
    }
    StepSeconds(1);

    // The requests time out after five seconds of real time; no frame has waited for that.
    ASSERT_LT(clock.elapsed(), 5000);
    EXPECT_LE(Araclar::TileRequestCounter - openedBefore, MapStreamer::MostOpenRequests);
    EXPECT_EQ(window.Grab().pixelColor(310, 230), FakeTileServer::QuarterColor(11, 1024, 1022));
}

TEST_F(Streaming, ABrokenServiceIsAskedAgainOnlyAfterAPause)
{
    int altitude = 32;
    GoTo(Ankara, altitude);
    const auto expectFewRequestsAndNoTiles = [&] {
        const auto before = Araclar::TileRequestCounter;
        const double start = FrameLoop::Time();
        GoTo(Ankara, altitude *= 2);
        StepSeconds(1);

        const auto needed = std::ssize(TileGrid::TilesInView(camera, streamer.CurrentZoomLevel(), 0));
        EXPECT_GT(Araclar::TileRequestCounter, before);
        EXPECT_LE(Araclar::TileRequestCounter - before, needed * (1 + int((FrameLoop::Time() - start) / 4)));
        EXPECT_EQ(streamer.TileCount(streamer.CurrentZoomLevel()), 0);
    };
    for (const FakeAnswer& answer :
         {FakeAnswer{.Body = "<html>"}, FakeAnswer{.Status = 500}, FakeAnswer::Drop()}) {
        server.SetHandler([answer](const ReceivedRequest&) { return answer; });
        expectFewRequestsAndNoTiles();
    }
    // Nobody listens at the address at all.
    QString& address = InitConfig::Get().TileServices.OpenStreetMap;
    const QString listening = std::exchange(address, QString("http://127.0.0.1:1/osm"));
    QElapsedTimer clock;
    clock.start();
    expectFewRequestsAndNoTiles();
    EXPECT_LT(clock.elapsed(), 5000);
    address = listening;

    server.SetHandler(&FakeTileServer::Tile);
    EXPECT_TRUE(StepUntil(
        [this] { return WrongPixels(window, streamer.CurrentZoomLevel()) == 0 || (StepSeconds(1), false); }));
}

TEST(TileGrid, StaysInsideTheWorldAndNeedsNoWindow)
{
    MapCamera camera{.Altitude = 131072};
    TileSet tiles;
    EXPECT_EQ(TileGrid::GetTilesInViewport(camera, tiles, 5), 1);
    EXPECT_EQ(tiles, (TileSet{{1, {-1, 0}, 5}, {1, {-1, 1}, 5}, {1, {0, 0}, 5}, {1, {0, 1}, 5}}));

    camera.Altitude = 0;
    EXPECT_EQ(TileGrid::GetTilesInViewport(camera, tiles, 5), -1);
    EXPECT_TRUE(tiles.empty());
}

} // namespace Dravik::VelantoConnect
