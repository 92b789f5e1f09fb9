#include "Benchmark.h"

#include "core/state/EventManager.h"
#include "support/map/FakeTileServer.h"
#include "support/map/MapWindow.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRandomGenerator>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

constexpr int FramesPerRun = 60;

/// Steps one frame and waits until its pixels are finished.
void DrawFrame(const MapWindow& window)
{
    FrameLoop::Step();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window.Window(), &request);
    if (QOpenGLContext* context = QOpenGLContext::currentContext())
        context->functions()->glFinish();
}

/// The processor time, all threads, of a frame while `move` steers the camera, given the share of the run
/// that has passed: the mean of a run, the median of several runs.
double FrameMilliseconds(const MapWindow& window, const std::function<void(double)>& move)
{
    const auto run = [&] {
        for (int frame = 0; frame < FramesPerRun; ++frame) {
            move(double(frame) / FramesPerRun);
            DrawFrame(window);
        }
    };
    return Benchmark::MedianProcessorMilliseconds(run, 7) / FramesPerRun;
}

Vector2 RandomOffset(QRandomGenerator& random, float reach)
{
    return Vector2{float(random.bounded(2.0) - 1), float(random.bounded(2.0) - 1)} * reach;
}

/// A ragged ring like a district's border.
std::vector<Vector2> Border(QRandomGenerator& random, Vector2 center, int vertexCount)
{
    std::vector<Vector2> ring;
    const double phase = random.bounded(6.0);
    for (int i = 0; i < vertexCount; ++i) {
        const double angle = 2 * std::numbers::pi * i / vertexCount;
        const double radius =
            4 + 0.8 * std::sin(3 * angle + phase) + 0.3 * std::sin(11 * angle) + random.bounded(0.05);
        ring.push_back(center + Vector2{float(std::cos(angle)), float(std::sin(angle))} * float(radius));
    }
    return ring;
}

/// 20,000 group pins, 200 polygons of 500 vertices and 100 paths of 20, spread over the flight's ground.
std::vector<MarkerPtr> CrowdedScene()
{
    constexpr float Reach = 150;
    QRandomGenerator random(1);
    std::vector<Vector2> pins(20000);
    std::ranges::generate(pins, [&random] { return RandomOffset(random, Reach); });
    std::vector markers{MakeMarker(MarkerType::Point, pins)};
    markers[0]->IsGroupMarker = true;

    for (int i = 0; i < 200; ++i)
        markers.push_back(MakeMarker(MarkerType::Polygon, Border(random, RandomOffset(random, Reach), 500),
                                     {0, 0, 1, 0.5f}));
    for (int i = 0; i < 100; ++i) {
        std::vector path{RandomOffset(random, Reach)};
        while (path.size() < 20)
            path.push_back(path.back() + Vector2{2, 0} + RandomOffset(random, 2));
        markers.push_back(MakeMarker(MarkerType::Path, path, {0, 1, 0, 1}));
    }
    return markers;
}

std::vector<MarkerPtr> ManyMarkers(int count)
{
    QRandomGenerator random(2);
    std::vector<MarkerPtr> markers;
    for (int i = 0; i < count; ++i) {
        const Vector2 place = RandomOffset(random, 50);
        if (i % 10 == 0)
            markers.push_back(
                MakeMarker(MarkerType::Polygon, {place, place + Vector2{1, 0}, place + Vector2{0, 1}}));
        else if (i % 10 == 1)
            markers.push_back(MakeMarker(MarkerType::Path, {place, place + Vector2{2, 1}}));
        else
            markers.push_back(MakeMarker(MarkerType::Point, {place}, {1, 0, 0, 1}, i % 2 ? "Named" : ""));
    }
    return markers;
}

template <typename Window>
void ReportShowing(const QString& name, const Window& window)
{
    // Each count in a block of its own: what a scene leaves behind when it goes would land on the next one.
    const auto millisecondsFor = [&window](int count) {
        const std::vector<MarkerPtr> markers = ManyMarkers(count);
        return Benchmark::MedianProcessorMilliseconds([&] {
            window.Show(markers);
            DrawFrame(window);
            window.Show({});
        });
    };
    const double yardstick = millisecondsFor(1000);
    Benchmark::Report({name, millisecondsFor(10000), yardstick, 12});
}

} // namespace

TEST(MapBenchmark, AFrameAfterZoomingDownThroughEveryLevel)
{
    const FakeTileServer server;
    OpenPresentation(true);
    const auto frameAfter = [](int firstLevel) {
        const MapWindow window("MapView");
        MapCamera& camera = window.Map().Camera();
        camera.Position = Ankara;
        for (int level = firstLevel; level <= 18; ++level) {
            camera.Altitude = std::ldexp(1.0, 18 - level);
            window.WaitForTiles();
        }
        return FrameMilliseconds(window, [&camera](double share) { camera.Heading = share / 100; });
    };
    const double fresh = frameAfter(18);
    Benchmark::Report({"map-frame-after-zoom", frameAfter(1), fresh, 1.5});
}

TEST(MapBenchmark, TileTexturesOnALongJourney)
{
    const FakeTileServer server;
    OpenPresentation(true);
    const MapWindow window("MapView");
    qsizetype most = 0;
    for (int stop = 0; server.Requests().size() < 2500; ++stop) {
        window.Map().Camera().SetPose({Ankara.x + stop * 10.0, 2.7, Ankara.y});
        window.WaitForTiles();
        DrawFrame(window);
        most = std::max(most, window.Map().TileTextureBytes());
    }
    Benchmark::Report({"map-tile-textures", most / 1048576.0, 256, 1, "MB"});
}

TEST(MapBenchmark, AFrameOfACrowdedSceneDuringAFlight)
{
    const FakeTileServer server;
    OpenPresentation(false);
    const PresenterMapWindow window;
    MapCamera& camera = window.Map().Camera();
    const auto fly = [&camera](double share) {
        camera.SetPose(
            {Ankara.x + std::lerp(-60, 60, share), 60 + 140 * std::sin(share * std::numbers::pi), Ankara.y});
    };
    for (int stop = 0; stop <= 10; ++stop) {
        fly(stop / 10.0);
        window.WaitForTiles();
    }
    // Both runs draw the same tiles, and load none.
    window.Map().Streamer().SetEnabled(false);

    const double bare = FrameMilliseconds(window, fly);
    window.Map().Markers().ShowScene({.MapMarkers = CrowdedScene()});
    // The camera has the scene in view, as at the end of a flight to it: the fills show and pulse.
    EventManager::OnCameraTargetInViewport.Raise();
    const double crowded = FrameMilliseconds(window, fly);
    // Pictures along the flight, to compare a change of how the scene is drawn with the build before it.
    for (int stop = 0; stop <= 5; ++stop) {
        fly(stop / 5.0);
        DrawFrame(window);
        window.Screenshot(QString("crowded-%1").arg(stop));
    }
    Benchmark::Report({"map-crowded-frame", crowded, bare, 2.5});
}

TEST(MapBenchmark, ShowingTenTimesTheMarkersInThePresenter)
{
    OpenPresentation(false);
    ReportShowing("map-show-presenter", PresenterMapWindow());
}

TEST(MapBenchmark, ShowingTenTimesTheMarkersInTheEditor)
{
    OpenPresentation(true);
    ReportShowing("map-show-editor", EditorMapWindow());
}

} // namespace Dravik::VelantoConnect
