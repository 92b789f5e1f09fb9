#include "Benchmark.h"

#include "core/state/Static.h"
#include "core/text/STR.h"
#include "map/offline/TileScanner.h"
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

} // namespace

/// The scan flies every flight within one frame; the longest of those frames says whether the window stays
/// fluent meanwhile.
TEST(OfflineScanBenchmark, TheLongestFrameOfAScanWithTransitions)
{
    OpenPresentation(true);
    for (float scene = 0; scene < SceneCount; ++scene) {
        AddScene()->MapData->ForcedCamera = {Ankara.x + 2500 * (scene - 3), 600 + 500 * scene,
                                             Ankara.y + 1200 * std::fmod(scene, 3.0f)};
    }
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
