#include "Benchmark.h"
#include "storage/uploads/FileWizard.h"
#include "support/map/FakeTileServer.h"
#include "support/map/MapWindow.h"
#include "support/presenter/PresenterSteps.h"
#include "support/presenter/PresenterWindow.h"
#include "support/storage/SampleMedia.h"

namespace Dravik::VelantoConnect::Benchmark {
namespace {

using namespace Testing;

TEST(PresenterBenchmark, MemoryStaysLevelOverManyScenes)
{
    constexpr int SceneCount = 500;
    OpenPresentation(false);
    const FakeTileServer tiles;
    for (int i = 0; i < SceneCount; ++i) {
        const QString picture = WritePicture("slide.jpg", QColor::fromHsv(i % 360, 200, 200), {1280, 720});
        const ScenePtr scene = AddScene(
            {MakeMarker(MarkerType::Point, {{float(i % 25), float(i / 25)}}, Color::White(), "Stop")});
        const DFilePtr file = RunTask(FileWizard::ImportFileCoroutine(FileFormat::jpg, picture));
        // A presentation read from its file holds no pixels until a scene shows them.
        file->Dispose();
        scene->Medias = {MakeBox(MediaType::Picture, {file})};
    }

    const PresenterWindow window;
    window.Press(Qt::Key_Right);
    const auto showScenes = [&window](int count) {
        for (int i = 0; i < count; ++i) {
            // One step to the scene, one to its picture, and time for that to be loaded and drawn.
            ASSERT_TRUE(Walk(window, Qt::Key_Right, 2).endsWith("#1"));
            StepSeconds(0.3);
            window.Grab();
        }
    };
    showScenes(SceneCount / 10);
    const double early = ResidentMegabytes();
    showScenes(SceneCount - SceneCount / 10);
    Report({"presenter-memory", ResidentMegabytes(), early, 1.25, "MB"});
}

} // namespace
} // namespace Dravik::VelantoConnect::Benchmark
