/*
 * Measures how the processor time of opening a scene and selecting all its markers grows when
 * there are ten times as many. The scene is built before the timed work, which opens it, selects
 * all, draws, checks the count and goes back to an empty scene, so that the next run opens it
 * anew.
 */
#include "Benchmark.h"
#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "support/editor/MapEditor.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

constexpr int ManyMarkers = 10'000;
constexpr double LimitForTenfold = 12;

/// Pins, paths and polygons on a grid that fills the view.
ScenePtr SceneOf(int count)
{
    std::vector<MarkerPtr> markers;
    for (int i = 0; i < count; ++i) {
        // Integer division starts a new row after 100 markers: number 250 lies at (0, -48), and
        // 10,000 fill 100 rows.
        const Vector2 place{float(i % 100 - 50), float(i / 100 - 50)};
        const std::vector corners{place, place + Vector2{0.5f, 0}, place + Vector2{0, 0.5f}};
        if (i % 4 < 2)
            markers.push_back(MakePin(place, QString("Pin %1").arg(i)));
        else
            markers.push_back(MakeMarker(i % 4 == 2 ? MarkerType::Path : MarkerType::Polygon, corners));
    }
    return AddScene(std::move(markers));
}

} // namespace

TEST(EditorMarkersBenchmark, OpeningAndSelectingAllGrowWithTheCount)
{
    MapEditor editor;
    const ScenePtr empty = editor.Open();
    const auto openAndSelect = [&](int count) {
        const ScenePtr scene = SceneOf(count);
        return Benchmark::MedianProcessorMilliseconds([&] {
            SceneListView::SetActiveScene(scene);
            editor.Window.Press(Qt::Key_A, Qt::ControlModifier);
            editor.Window.Grab();
            EXPECT_EQ(std::ssize(Static::ActiveMapMarkerSelections()), count);
            SceneListView::SetActiveScene(empty);
            StepFrames();
        });
    };
    const double tenth = openAndSelect(ManyMarkers / 10);
    Benchmark::Report({"editor-markers", openAndSelect(ManyMarkers), tenth, LimitForTenfold});
}

} // namespace Dravik::VelantoConnect::Testing
