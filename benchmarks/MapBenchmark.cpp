#include "Benchmark.h"
#include "yardstick/CrowdedLoad.h"
#include "yardstick/FrameLoad.h"

#include "core/state/EventManager.h"
#include "map/markers/OtomatikBoyut.h"
#include "support/map/FakeTileServer.h"
#include "support/map/MapWindow.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QRandomGenerator>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

constexpr int FramesPerRun = 60;

void DrawFrame(const MapWindow& window)
{
    Benchmark::DrawFrame(window.Window());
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

std::vector<Vector2> Offsets(const std::vector<Benchmark::LoadPoint>& points)
{
    std::vector<Vector2> offsets;
    for (const Benchmark::LoadPoint point : points)
        offsets.push_back({point.x, point.y});
    return offsets;
}

/// The load of the yardstick, as markers.
std::vector<MarkerPtr> CrowdedScene()
{
    const Benchmark::CrowdedLoad load;
    std::vector markers{MakeMarker(MarkerType::Point, Offsets(load.Pins))};
    markers[0]->IsGroupMarker = true;
    for (const auto& area : load.Areas)
        markers.push_back(MakeMarker(MarkerType::Polygon, Offsets(area), {0, 0, 1, 0.5f}));
    for (const auto& path : load.Paths)
        markers.push_back(MakeMarker(MarkerType::Path, Offsets(path), {0, 1, 0, 1}));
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

/// Counts what the rasteriser is given over one flight, to compare it with the yardstick's.
void CountLoad(const MapWindow& window, const std::function<void(double)>& fly, const char* name)
{
    Benchmark::FrameLoad load;
    for (int frame = 0; frame < FramesPerRun; ++frame) {
        if (frame == 1)
            load.Begin();
        fly(double(frame) / FramesPerRun);
        DrawFrame(window);
    }
    load.End(name, FramesPerRun - 1);
}

/// The yardstick's processor time of a frame of the same flight without markers, and with the same pins,
/// areas and paths drawn the least costly way, in milliseconds.
std::pair<double, double> MinimalFrameMilliseconds(const MapWindow& window)
{
    const MapCamera& camera = window.Map().Camera();
    // The side of a group pin's quad, in marker units: with it, the yardstick's pins shade as many fragments
    // as the product's, to within about a percent, as both programs print.
    constexpr double PinSize = 1.05;
    // Degrees from upright.
    constexpr double PinTilt = 90;
    QProcess yardstick;
    yardstick.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    yardstick.start(QCoreApplication::applicationDirPath() + "/velanto-crowded-map",
                    {QString::number(window.Window()->width()), QString::number(window.Window()->height()),
                     QString::number(camera.Pitch), QString::number(OtomatikBoyut::RatioAt(1), 'g', 9),
                     QString::number(PinSize), QString::number(PinTilt)});
    if (!yardstick.waitForFinished(300'000) || yardstick.exitCode() != 0)
        throw std::runtime_error("The yardstick of the crowded frame failed.");
    const QString output = QString::fromUtf8(yardstick.readAllStandardOutput());
    std::fputs(qPrintable(output), stdout);
    QStringList words;
    for (const QString& line : output.split('\n')) {
        if (line.startsWith("bare "))
            words = line.split(' ');
    }
    if (words.size() != 4)
        throw std::runtime_error("The yardstick of the crowded frame said nothing.");
    return {words[1].toDouble(), words[3].toDouble()};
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
    CountLoad(window, fly, "bare");
    window.Map().Markers().ShowScene({.MapMarkers = CrowdedScene()});
    // The camera has the scene in view, as at the end of a flight to it: the fills show and pulse.
    EventManager::OnCameraTargetInViewport.Raise();
    // The frames are drawn on this thread, so its kernel time is the kernel's work for them.
    const Benchmark::ThreadTimes before = Benchmark::ThisThreadTimes();
    const double crowded = FrameMilliseconds(window, fly);
    const Benchmark::ThreadTimes spent = Benchmark::ThisThreadTimes() - before;
    CountLoad(window, fly, "crowded");
    // Pictures along the flight, to compare a change of how the scene is drawn with the build before it.
    for (int stop = 0; stop <= 5; ++stop) {
        fly(stop / 5.0);
        DrawFrame(window);
        window.Screenshot(QString("crowded-%1").arg(stop));
    }
    const auto [minimalBare, minimalCrowded] = MinimalFrameMilliseconds(window);

    // This renderer cannot draw the markers for much less: see docs/benchmarks.md.
    Benchmark::Report({"map-crowded-frame", crowded, bare, 4});
    Benchmark::Report({"map-crowded-vs-minimal", crowded - bare, minimalCrowded - minimalBare, 1.1});
    const double frames = 7.0 * FramesPerRun;
    std::printf("the main thread: %.0f page faults a crowded frame\n", double(spent.PageFaults) / frames);
    Benchmark::Report(
        {"crowded-frame-kernel", spent.KernelMilliseconds / frames, spent.UserMilliseconds / frames, 0.1});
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
