#include "Benchmark.h"
#include "Samples.h"
#include "core/scenes/SceneListView.h"
#include "core/settings/MapSettings.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "geodata/import/ImportRun.h"
#include "map/camera/EditorCamera.h"
#include "map/render/GroundMaterial.h"
#include "map/view/MapView.h"
#include "platform/loop/FrameLoop.h"
#include "support/app/EditingApp.h"
#include "support/map/FakeTileServer.h"
#include "ui/effects/EffectBursts.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace Dravik::VelantoConnect::Benchmark {
namespace {

using namespace Testing;

/// A common size of a laptop's screen.
constexpr QSize UserWindow{1920, 1080};

MapView* MapWithin(QQuickItem* item)
{
    if (auto* map = qobject_cast<MapView*>(item))
        return map;
    for (QQuickItem* child : item->childItems()) {
        if (MapView* map = MapWithin(child))
            return map;
    }
    return nullptr;
}

MapView& MapOf(const AppDriver& app)
{
    MapView* map = MapWithin(app.Window()->contentItem());
    if (!map)
        throw std::runtime_error("The screen has no map.");
    return *map;
}

/// Imports the file into the open scene, one marker for each geometry, and shows them all.
void ImportIntoOpenScene(const QString& file)
{
    std::optional<bool> completed;
    DImporter::Import(
        {file},
        {.TargetNode = TargetNode::SelectedScene,
         .Structure = Structure::GeometriesToMarkers,
         .GeoFilter = GeoFilter::None,
         .UseNames = true},
        [&] { completed = false; }, [&] { completed = true; });
    if (!StepUntil([&] { return completed.has_value(); }, 120) || !*completed)
        throw std::runtime_error("The import failed.");
}

void ShowWholeScene(const AppDriver& app)
{
    EditorCamera::Instance()->MoveToMapMarkers(SceneListView::ActiveScene()->MapData->MapMarkers, true);
    StepSeconds(1);
    MapView& map = MapOf(app);
    if (!StepUntil([&map] { return map.Streamer().IsSettled(); }, 60))
        throw std::runtime_error("The tiles did not come.");
    StepSeconds(1);
}

/// Opens the scene that the figures at rest use, imports the world into it and shows all of it.
void OpenTheWorld(const EditingApp& app)
{
    app.OpenScene("Housing", "Blocks");
    ImportIntoOpenScene(WorldKml());
    std::printf("%zu markers\n", SceneListView::ActiveScene()->MapData->MapMarkers.size());
    ShowWholeScene(app);
}

/// The processor share at rest, with the frames drawn meanwhile. Effects that move in bursts are measured
/// over whole periods of them, so that each stretch holds one burst.
double ShareAtRest(const AppDriver& app, double seconds = 2, int stretches = 5)
{
    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(app.Window(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    const auto draws = GroundMaterial::DrawCount();
    const double share = ProcessorShareAtRest(seconds, stretches);
    std::printf("The map's meshes were drawn %lld times.\n",
                static_cast<long long>(GroundMaterial::DrawCount() - draws));
    QObject::disconnect(counting);
    std::printf("%d frames at rest\n", frames);
    return share;
}

/// The median processor time, all threads, of a frame: with `redrawMap`, one in which the map is drawn anew,
/// else one that something else in the window asks for, as a shine or a caret does.
double FrameMilliseconds(const AppDriver& app, bool redrawMap)
{
    MapView& map = MapOf(app);
    return MedianProcessorMilliseconds(
        [&] {
            if (redrawMap)
                map.update();
            app.Window()->contentItem()->update();
            FrameLoop::Step();
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(app.Window(), &request);
            if (QOpenGLContext* context = QOpenGLContext::currentContext())
                context->functions()->glFinish();
        },
        31);
}

/// Both kinds of frame, the first printed.
double FrameMilliseconds(const AppDriver& app, const char* when)
{
    std::printf("A frame that draws the map %s: %.1f ms\n", when, FrameMilliseconds(app, true));
    return FrameMilliseconds(app, false);
}

TEST(RestBenchmark, TheEditorWithUnsavedEditsOverTheWorld)
{
    const FakeTileServer tiles;
    const LocalServerFixture server;
    const EditingApp app(server, {.WindowSize = UserWindow});
    OpenTheWorld(app);
    ASSERT_TRUE(Static::ActivePresent->IsChanged);
    app.Screenshot("editor-at-rest");
    Report({"editor-idle-cpu", ShareAtRest(app, EffectBursts::PeriodSeconds, 3), 1, 0.1, "cores"});
}

TEST(RestBenchmark, ThePresenterOverTheWorld)
{
    const FakeTileServer tiles;
    const LocalServerFixture server;
    const EditingApp app(server, {.WindowSize = UserWindow});
    OpenTheWorld(app);
    // A swaying camera moves the map in every frame; at rest only the areas pulse.
    if (!qEnvironmentVariableIsSet("VELANTO_BENCH_SWAY"))
        MapSettings::SetCameraRotate(false);
    app.Press(Qt::Key_F5);
    app.WaitForScreen(STR::ScenePresenter());
    // The flight to the scene, and the fills' first fade.
    StepSeconds(6);
    MapView& map = MapOf(app);
    ASSERT_TRUE(StepUntil([&map] { return map.Streamer().IsSettled(); }, 60));
    app.Screenshot("presenter-at-rest");

    Report({"presenter-idle-cpu", ShareAtRest(app), 1, 1, "cores"});
}

TEST(RestBenchmark, AFrameAfterALargeImport)
{
    const FakeTileServer tiles;
    const LocalServerFixture server;
    const EditingApp app(server, {.WindowSize = UserWindow});
    app.OpenScene("Housing", "Blocks");
    ImportIntoOpenScene(WriteAreasKml(20'000));
    ShowWholeScene(app);
    ASSERT_EQ(std::ssize(Static::ActiveMapMarkerSelections()), 20'000);
    app.Screenshot("after-import");
    const double imported = FrameMilliseconds(app, "after the import");

    app.Click("Save to Server");
    // The server takes its time over 25 MB.
    ASSERT_TRUE(StepUntil([] { return !Static::ActivePresent->IsChanged; }, 300));
    app.Click("Home");
    app.WaitForHome();
    OpenInEditor(app, "Tour");
    app.OpenScene("Housing", "Blocks");
    ShowWholeScene(app);
    // The import leaves what it brought selected.
    app.Press(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(std::ssize(Static::ActiveMapMarkerSelections()), 20'000);
    StepSeconds(1);
    app.Screenshot("after-opening");
    Report({"import-then-frame", imported, FrameMilliseconds(app, "after opening"), 1.2});
}

} // namespace
} // namespace Dravik::VelantoConnect::Benchmark
