#include "Benchmark.h"

#include "core/scenes/GroupListView.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "map/offline/TileCollector.h"
#include "map/offline/TileScanner.h"
#include "map/tiles/MapsConfig.h"
#include "platform/loop/FrameLoop.h"
#include "server/session/ConnectionStatus.h"
#include "support/map/MapWindow.h"
#include "support/ui/DialogWindow.h"
#include "ui/progress/DProgress.h"

#include <QElapsedTimer>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

constexpr int SceneCount = 7;
constexpr double FrameBudgetMilliseconds = 1000.0 / 60;
constexpr int FramesPerRun = 30;

void AddScenes()
{
    for (float scene = 0; scene < SceneCount; ++scene) {
        AddScene()->MapData->ForcedCamera = {Ankara.x + 2500 * (scene - 3), 600 + 500 * scene,
                                             Ankara.y + 1200 * std::fmod(scene, 3.0f)};
    }
}

} // namespace

/// The scan flies every flight within one frame; the longest of those frames says whether the window stays
/// fluent meanwhile.
TEST(OfflineScanBenchmark, TheLongestFrameOfAScanWithTransitions)
{
    OpenPresentation(true);
    AddScenes();
    Static::ScanMapLinear = false;
    // The download then waits, so that only the collection and the flights are measured.
    ConnectionStatus::DataServerConnection = false;
    const DialogWindow window;
    TileScanner scanner;

    scanner.StartCompleteScan();
    double longest = 0;
    QElapsedTimer frame;
    while (!DProgress::Instance().Info().startsWith(STR::DownloadingMapTiles())) {
        frame.start();
        FrameLoop::Step();
        longest = std::max(longest, frame.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
    }
    window.Click("Cancel");
    ASSERT_TRUE(StepUntil([] { return !Static::ActivePresent; }));

    Benchmark::Report({"scan-longest-frame", longest, FrameBudgetMilliseconds, 1});
}

} // namespace Dravik::VelantoConnect

namespace Dravik::VelantoConnect {

/// The scan collects each pose of a flight without a frame; before, it drew the whole window once for each
/// flight. One pose of the flights with transitions against one frame of the scan's window.
TEST(OfflineScanBenchmark, APoseOfAFlightAgainstAFrameOfTheWindow)
{
    const PresentPtr present = OpenPresentation(true);
    AddScenes();
    const DialogWindow window;
    DProgress::BeginFullScreen(STR::ScanningMap(), true, [] {});
    DProgress::SetInfo(STR::CollectingMapTiles());
    DProgress::AddProcess(1'000'000);
    StepFrames(5);

    const QSizeF size = window.Window()->size();
    MapMarkerZone zone;
    zone.Place({{}, size}, size);
    std::vector poses{StartScanPose()};
    for (const ScenePtr& scene : GroupListView::SequenceOf(*present, GroupListView::HiddenScenes::Skip))
        poses.push_back(ScanPoseOf(*scene, zone));
    const std::vector<MapTileVector3> visits = VisitList(poses, false);
    MapCamera start;
    start.Pitch = MapCamera::PresenterPitchDegrees;
    start.Viewport = {{}, size};
    start.SetPose(visits.front().Position);
    const int provider = MapsConfig::GetDefaultTileProvider().Id;

    int poseCount = 0;
    const double scan = Benchmark::MedianProcessorMilliseconds([&] {
        MapCamera camera = start;
        TileCollector collector(camera, size);
        collector.CollectStay(camera, provider);
        for (std::size_t visit = 1; visit < visits.size(); ++visit)
            collector.CollectFlightTo(camera, visits[visit].Position, visits[visit].Rotation, provider);
        poseCount = collector.Poses();
    });
    // The scan counted each flight on the overlay, which then drew the window anew.
    const double frames = Benchmark::MedianProcessorMilliseconds([&] {
        for (int frame = 0; frame < FramesPerRun; ++frame) {
            DProgress::RemoveProcess();
            Benchmark::DrawFrame(window.Window());
        }
    });
    DProgress::End();
    std::printf("%d poses in %zu flights\n", poseCount, visits.size() - 1);

    constexpr double Micro = 1000;
    Benchmark::Report({"scan-sample", scan / poseCount * Micro, frames / FramesPerRun * Micro, 0.3,
                       QString::fromUtf8("µs")});
}

} // namespace Dravik::VelantoConnect
