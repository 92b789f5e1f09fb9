/*
 * Marker commands are driven through a MapEditor, by key presses and button clicks or by direct
 * calls, and judged by the scene's markers, the shared selection in Static and the fixed points of
 * the active presentation. Most commands work on the selection, so a test selects with Ctrl+A or a
 * map click before it runs one. Markers belong to the opened scene while fixed points belong to
 * the presentation, so the latter outlast a change of scene.
 */
#include "editor/commands/MarkerCommands.h"
#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/commands/FixedPoints.h"
#include "editor/commands/MarkerNames.h"
#include "editor/commands/NamedMarkers.h"
#include "editor/commands/SceneDataSources.h"
#include "platform/json/Json.h"
#include "storage/editing/MarkerEditing.h"
#include "support/editor/MapEditor.h"

#include <QTest>

namespace Dravik::VelantoConnect::Testing {

TEST(MarkerCommands, CopiesGoToAnotherSceneOnce)
{
    MapEditor editor;
    editor.Open({MakePin({0, 0}, "A"), MakePin({20, 0}, "B")});
    editor.Window.Press(Qt::Key_A, Qt::ControlModifier);
    editor.Window.Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(editor.Markers().empty());

    // This scene already holds an equal A, so of the two cut pins just B is appended: 2 + 1 = 3
    // markers.
    editor.Open({MakePin({0, 0}, "A"), MakePin({9, 9}, "C")});
    editor.Window.Click("Paste markers");
    ASSERT_EQ(editor.Markers().size(), 3);
    // The A that was already here is selected together with the pasted B at index 2, while C at
    // index 1 stays out.
    EXPECT_EQ(Static::ActiveMapMarkerSelections(), (std::vector{editor.Markers()[0], editor.Markers()[2]}));
    EXPECT_TRUE(MapMarker::Of(*editor.Markers()[2]));

    // Now both copied pins have an equal in the scene, so a second paste adds nothing and says so.
    editor.Window.Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(editor.Window.Find(STR::AllMarkersOnClipboardAlreadyExistInTheTitle()));
    EXPECT_EQ(editor.Markers().size(), 3);
}

TEST(MarkerCommands, DeletingADuplicateLeavesItsSource)
{
    MapEditor editor;
    const MarkerPtr source = MakePin({0, 0}, "A");
    editor.Open({source});
    editor.ClickMap({0, 0});
    editor.Window.Press(Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(editor.Markers().size(), 2);
    // A duplicate starts out being dragged. Delete has to work in that state and take the copy,
    // not the marker it was made from.
    EXPECT_TRUE(editor.Window.Find(STR::DragCancel()));

    editor.Window.Click("Delete");
    editor.Window.Click("Yes");
    // Marker pointers are compared, so the survivor must be the very object that was opened and
    // not an equal copy.
    EXPECT_EQ(editor.Markers(), std::vector{source});
    EXPECT_EQ(editor.Modules().MarkerList()->rowCount(), 1);
}

TEST(MarkerCommands, PinsBecomeFixedPointsThatCutLeavesAlone)
{
    MapEditor editor;
    const MarkerPtr group = MakeGroupMarker({{-20, 0}, {-30, 0}});
    const MarkerPtr path = MakeMarker(MarkerType::Path, {{0, 20}, {20, 20}});
    editor.Open({MakePin({0, 0}, "Port"), group, path});
    editor.Window.Press(Qt::Key_A, Qt::ControlModifier);
    // The label counts two of the three selected markers, but just the pin is turned into a fixed
    // point. The group and the path stay markers.
    editor.Window.Click("(2)POI");
    editor.Window.Click("Yes");
    // This reference is used until the end, so it relies on the later Open keeping the same
    // ActivePresent.
    std::vector<POIData>& fixedPoints = Static::ActivePresent->POIs;
    ASSERT_EQ(fixedPoints.size(), 1);
    EXPECT_EQ(editor.Markers(), (std::vector{group, path}));
    EXPECT_EQ(EditorHaritaModulu::ActivePOIs().size(), 1);

    // The new scene has no markers, so what the click at the origin selects is the fixed point.
    editor.Open();
    editor.ClickMap({0, 0});
    editor.Window.Click(STR::PoiAlwaysShow());
    editor.Window.Press(Qt::Key_F2);
    editor.Window.Fill("dialogInput", "Quay");
    editor.Window.Press(Qt::Key_Return);
    EXPECT_TRUE(fixedPoints[0].IsPrior);
    EXPECT_EQ(fixedPoints[0].Name, "Quay");

    // Cutting a fixed point ends in a message that must be confirmed, and the point stays.
    editor.Window.Press(Qt::Key_X, Qt::ControlModifier);
    editor.Window.Click("OK");
    EXPECT_EQ(fixedPoints.size(), 1);

    editor.Window.Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(EditorHaritaModulu::ActivePOIs().size(), 2);
    // Delete takes the fresh duplicate, bringing the shown points from 2 back to 1 with the stored
    // one kept.
    editor.Window.Press(Qt::Key_Delete);
    EXPECT_EQ(fixedPoints.size(), 1);
    EXPECT_EQ(EditorHaritaModulu::ActivePOIs().size(), 1);
}

TEST(MarkerCommands, ASceneChangeClearsTheSelectionEvenWithShiftHeld)
{
    MapEditor editor;
    const ScenePtr first = editor.Open({MakePin({0, 0})});
    editor.ClickMap({0, 0});
    // Shift is still down when the next scene opens, and the two frames let the editor notice it
    // first.
    QTest::keyPress(editor.Window.Window(), Qt::Key_Shift);
    StepFrames(2);
    editor.Open({MakePin({0, 0})});
    EXPECT_TRUE(Static::ActiveMapMarkerSelections().empty());
    // The flag sits in the marker data, apart from the selection list, so both have to be cleared.
    EXPECT_FALSE(first->MapData->MapMarkers[0]->Selected);

    editor.ClickMap({0, 0});
    ASSERT_TRUE(editor.Modules().Inspector()->IsShown());
    SceneListView::SetActiveScene(nullptr);
    EXPECT_FALSE(editor.Modules().Inspector()->IsShown());
    EXPECT_FALSE(editor.Window.Find("Pin Tool"));
}

TEST(MarkerCommands, NoneChangesAnotherUsersScene)
{
    MapEditor editor;
    const MarkerPtr pin = MakePin({0, 0});
    const ScenePtr scene = editor.Open({pin});
    scene->UserId += 1;
    // Ctrl+V needs something it could paste, or its part of the check would prove nothing.
    Static::CopiedMapMarkers = {MakePin({5, 5})};
    editor.ClickMap({0, 0});
    // The whole presentation is compared as text, so a change to any field that is written to JSON
    // shows up.
    const QByteArray before = Json::ToText(*Static::ActivePresent);

    // These calls go past the buttons and keys, so the commands themselves must refuse.
    FixedPoints::sabitle();
    MarkerCommands::renk(Color::Black(), Color::Black(), true);
    MarkerCommands::SaveOutlineVisibility(true);
    MarkerNames::Rename({pin}, "Mine");
    for (const Qt::Key key : {Qt::Key_X, Qt::Key_V, Qt::Key_D})
        editor.Window.Press(key, Qt::ControlModifier);
    editor.Window.Press(Qt::Key_Delete);
    editor.Window.Click(STR::AddShape());
    editor.Window.Click("Own");

    EXPECT_EQ(Json::ToText(*Static::ActivePresent), before);
    EXPECT_FALSE(editor.TakeSaved());
}

TEST(MarkerCommands, OnlyAreasKeepATransparentFill)
{
    MapEditor editor;
    editor.Open({MakePin({0, 0}), MakeMarker(MarkerType::Polygon, {{5, 0}, {20, 0}, {9, 9}})});
    editor.Window.Press(Qt::Key_A, Qt::ControlModifier);
    // The fill has an alpha of 0.4. The pin gets the same color with alpha 1, the polygon keeps
    // 0.4.
    MarkerCommands::renk({0, 1, 0, 0.4f}, Color::Black(), true);
    EXPECT_EQ(editor.Markers()[0]->Color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(editor.Markers()[1]->Color, (Color{0, 1, 0, 0.4f}));
}

TEST(MarkerCommands, AnImportedGeometryIsDrawnAndSavedOnlyWhenAsked)
{
    MapEditor editor;
    editor.Open();
    const DGeometry road{"Road", {Ankara, Ankara + Vector2{9, 9}}};
    // The flags are swapped between the two calls: false, true neither draws nor saves, true,
    // false does both. The marker joins the scene either way, hence two at the end.
    EXPECT_FALSE(MapMarker::Of(*ImportNamedMarker(road, false, true)));
    EXPECT_FALSE(editor.TakeSaved());
    EXPECT_TRUE(MapMarker::Of(*ImportNamedMarker(road, true, false)));
    EXPECT_TRUE(editor.TakeSaved());
    EXPECT_EQ(editor.Markers().size(), 2);
}

TEST(MarkerCommands, AGroupingSourceCannotFollowAMarkerSource)
{
    const DataSource grouping{.Type = DataSourceType::GroupingPolygons};
    const DataSource markers{.Type = DataSourceType::MapMarkers};
    SceneData scene;
    scene.AddDataSource(std::make_shared<DataSource>(grouping));
    EXPECT_TRUE(SceneDataSources::CanAdd(scene, grouping));
    // Order matters: another grouping source was welcome until a marker source came in, after
    // which just the marker source can still be added.
    scene.AddDataSource(std::make_shared<DataSource>(markers));
    EXPECT_TRUE(SceneDataSources::CanAdd(scene, markers));
    EXPECT_FALSE(SceneDataSources::CanAdd(scene, grouping));
}

} // namespace Dravik::VelantoConnect::Testing
