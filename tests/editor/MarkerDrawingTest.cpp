/*
 * Map clicks, touches and tools are turned into markers here, and the resulting marker data,
 * selection and saves are checked. A drawing stays open until a click settles it: a repeat of the
 * last point ends it as a pin or a path, a return to the first point closes an area, and Shift or
 * Alt on that closing click makes it a lasso instead. Until then nothing is stored in the scene,
 * so opening another scene drops it. Positions are offsets from Ankara, and those read back from
 * clicks are compared with a tolerance.
 */
#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "map/markers/MapMarkersContainer.h"
#include "support/editor/MapEditor.h"

#include <QTest>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// A click lands on a whole pixel.
bool IsNear(Vector2 coordinate, Vector2 offset)
{
    // Tests write offsets, so the offset is moved to Ankara before the distance is taken. A result
    // 0.2 away passes, one 0.4 away fails.
    return Distance(coordinate, Ankara + offset) < 0.3f;
}

} // namespace

// Crossing is worked out against the segments drawn so far. In the fourth case the line from {20,
// 20} to {10, -20} would cut the first segment at {15, 0}, so that click adds no point. In the
// fifth the closing line from {40, 0} to {0, 0} would cut the one at x = 20, so the drawing stays
// open until {40, 0} is repeated.
TEST(MarkerDrawing, TheLastClickSettlesWhatIsDrawn)
{
    const struct
    {
        std::vector<Vector2> Clicks;
        MarkerType Type;
        // This also tells which click was kept last: for the polygon 3 points mean clicks[2], {20,
        // 20}, as the closing click on {0, 0} stores no point of its own.
        std::size_t Points;
    } cases[] = {
        {{{0, 0}, {0, 0}}, MarkerType::Point, 1},
        // The first of two points closes nothing.
        {{{0, 0}, {20, 0}, {0, 0}, {20, 0}}, MarkerType::Path, 2},
        {{{0, 0}, {20, 0}, {20, 20}, {0, 0}}, MarkerType::Polygon, 3},
        // A segment across the drawing is ignored.
        {{{0, 0}, {20, 0}, {20, 20}, {10, -20}, {20, 20}}, MarkerType::Path, 3},
        // So is a closing one.
        {{{0, 0}, {20, -20}, {20, 20}, {40, 0}, {0, 0}, {40, 0}}, MarkerType::Path, 4},
    };
    MapEditor editor;
    for (const auto& [clicks, type, points] : cases) {
        // Each case gets an empty scene, so the single marker and the single list row are the ones
        // just drawn.
        editor.Open();
        editor.Draw(clicks);

        ASSERT_EQ(editor.Markers().size(), 1);
        const MapMarkerData& drawn = *editor.Markers().front();
        EXPECT_EQ(drawn.MarkerType, type);
        ASSERT_EQ(drawn.Coordinates.size(), points);
        EXPECT_TRUE(IsNear(drawn.Coordinates.back(), clicks[points - 1]));
        EXPECT_TRUE(editor.TakeSaved());
        EXPECT_EQ(editor.Modules().MarkerList()->rowCount(), 1);
    }
}

// A touch screen has no right button. A finger that moves pans instead.
TEST(MarkerDrawing, AFingerHeldStillOnTheMapStartsADrawingAsARightClickDoes)
{
    MapEditor editor;
    editor.Open();
    QPointingDevice* const screen = QTest::createTouchDevice();
    // The finger moves before the 0.7 seconds pass, so the distance to the second pixel decides
    // whether this is a pan or a hold.
    const auto hold = [&](QPoint from, QPoint to) {
        QTest::touchEvent(editor.Window.Window(), screen).press(0, from);
        StepFrames(2);
        QTest::touchEvent(editor.Window.Window(), screen).move(0, to);
        StepSeconds(0.7);
        QTest::touchEvent(editor.Window.Window(), screen).release(0, to);
        StepFrames(2);
    };
    const QPoint start = editor.PixelOf({0, 0});
    hold(start, start + QPoint(60, 0));
    // Had the moving finger started a drawing, this tap would carry it on. No marker may come of
    // it.
    editor.Window.TapAt(start + QPoint(60, 0));
    StepSeconds(0.5);
    EXPECT_TRUE(editor.Markers().empty());

    // A drift of 2 pixels still counts as holding still. The start pixel dates from before the pan
    // and now lies over another place, so type and number of points are checked below but no
    // coordinates.
    hold(start, start + QPoint(2, 0));
    StepSeconds(0.5);
    // This pixel is looked up after the pan. The waits keep the two taps on it apart, so the path
    // is ended by a repeated point and not by a double tap.
    editor.Window.TapAt(editor.PixelOf({20, 0}));
    StepSeconds(0.5);
    editor.Window.TapAt(editor.PixelOf({20, 0}));
    StepSeconds(0.5);
    ASSERT_EQ(editor.Markers().size(), 1);
    EXPECT_EQ(editor.Markers()[0]->MarkerType, MarkerType::Path);
    EXPECT_EQ(editor.Markers()[0]->Coordinates.size(), 2);
}

TEST(MarkerDrawing, ADoubleClickEndsAPathWithoutZooming)
{
    MapEditor editor;
    editor.Open();
    editor.RightClickMap({0, 0});
    // The double click both adds {30, 30} and ends the path, which gives 2 coordinates with the
    // one from the right click.
    editor.Window.DoubleClickAt(editor.PixelOf({30, 30}));
    // A zoom would take time to show, so the altitude is read after a second.
    StepSeconds(1);

    ASSERT_EQ(editor.Markers().size(), 1);
    EXPECT_EQ(editor.Markers()[0]->Coordinates.size(), 2);
    EXPECT_NEAR(Harita::ActiveCamera->Altitude, 100, 3);
}

TEST(MarkerDrawing, RightClicksTakePointsBackAndASceneChangeDropsTheRest)
{
    MapEditor editor;
    editor.Open();
    editor.Draw({{0, 0}, {20, 0}});
    editor.Window.Press(Qt::Key_Escape);
    // Two right clicks on one spot after Escape: drawing is still on after the first and off after
    // the second.
    editor.RightClickMap({5, 5});
    EXPECT_TRUE(editor.Modules().MapModule()->IsDrawingLine());
    editor.RightClickMap({5, 5});
    EXPECT_FALSE(editor.Modules().MapModule()->IsDrawingLine());

    editor.Draw({{0, 0}, {20, 0}});
    // The drawing has two points and no settling click, so it must leave neither a spawned marker
    // nor a save behind.
    editor.Open();
    EXPECT_FALSE(editor.Modules().MapModule()->IsDrawingLine());
    EXPECT_TRUE(MapMarkersContainer::Instance()->SpawnedMapMarkers().empty());
    EXPECT_FALSE(editor.TakeSaved());
}

TEST(MarkerDrawing, ALassoSelectsWithShiftAndDeselectsWithAlt)
{
    MapEditor editor;
    const MarkerPtr inside = MakePin({10, 5});
    const MarkerPtr outside = MakePin({-30, 0});
    editor.Open({inside, outside});
    // At the height of the inner pin, y = 5, this triangle spans x from -4 to 24. So 10 is inside
    // and -30 outside.
    const std::vector<Vector2> ring{{-10, -10}, {30, -10}, {10, 40}};

    editor.Draw(ring);
    // Without Shift this click on the first point would close a polygon.
    editor.ClickMap(ring[0], Qt::ShiftModifier);
    EXPECT_EQ(Static::ActiveMapMarkerSelections(), std::vector{inside});
    EXPECT_TRUE(editor.Modules().Inspector()->IsShown());

    // Everything is selected first, so that Alt has something to take away and the outer pin
    // remains.
    editor.Window.Press(Qt::Key_A, Qt::ControlModifier);
    editor.Draw(ring);
    editor.ClickMap(ring[0], Qt::AltModifier);
    EXPECT_EQ(Static::ActiveMapMarkerSelections(), std::vector{outside});
    // Neither lasso becomes a marker, and a changed selection is not an edit to save.
    EXPECT_EQ(editor.Markers().size(), 2);
    EXPECT_FALSE(editor.TakeSaved());
}

TEST(MarkerDrawing, StopsSnapToTheSelectedPathAndStayDeleted)
{
    MapEditor editor;
    const MarkerPtr path = MakeMarker(MarkerType::Path, {{-40, 0}, {40, 0}});
    editor.Open({path});
    // The path must be selected first. Right clicks then add stops to it instead of starting a
    // drawing.
    editor.ClickMap({-40, 0});
    // The clicks lie 4 to either side of the line, which runs along y = 0, so {10, 4} is stored as
    // {10, 0}.
    editor.RightClickMap({10, 4});
    editor.RightClickMap({-10, -4});
    ASSERT_EQ(path->PathPoints.size(), 2);
    EXPECT_TRUE(IsNear(path->PathPoints[0].Coordinate, {10, 0}));

    editor.ClickMap({10, 0});
    editor.Window.Press(Qt::Key_Delete);
    // With the first stop deleted, the second moves up to index 0 and takes the new name there.
    editor.ClickMap({-10, 0});
    editor.Window.Fill("Marker Name", "Halt");
    ASSERT_EQ(path->PathPoints.size(), 1);
    EXPECT_EQ(path->PathPoints[0].Name, "Halt");
}

TEST(MarkerDrawing, TheLineToolMakesNoPins)
{
    MapEditor editor;
    editor.Open();
    editor.Window.Click("Line Tool");
    // The repeated {0, 0} would make a pin without the tool. Here it is passed over, and the
    // repeated {20, 0} ends a path.
    editor.Draw({{0, 0}, {0, 0}, {20, 0}, {20, 0}});
    ASSERT_EQ(editor.Markers().size(), 1);
    EXPECT_EQ(editor.Markers()[0]->MarkerType, MarkerType::Path);
}

TEST(MarkerDrawing, ThePinToolPlacesWithARightClickAndHandsOverOnAMarker)
{
    MapEditor editor;
    editor.Open({MakePin({-30, 0}), MakePin({-30, 30})});
    editor.Window.Click("Pin Tool");
    editor.RightClickMap({10, 10});

    // New markers are appended, so back() is the one just placed.
    const MarkerPtr pin = editor.Markers().back();
    EXPECT_TRUE(IsNear(pin->Coordinates.at(0), {10, 10}));
    EXPECT_EQ(pin->Color, (Color{0.03f, 0.52f, 0.98f, 0.5f}));
    EXPECT_TRUE(pin->Selected);
    EXPECT_TRUE(editor.TakeSaved());
    EXPECT_EQ(editor.Modules().MarkerList()->rowCount(), 3);

    editor.ClickMap({30, -30});
    EXPECT_FALSE(pin->Selected);
    // The click is 8 away from the pin's coordinate on both axes and must still hit it. Hitting a
    // marker also hands over to the Selection Tool.
    editor.ClickMap({-22, -8}, Qt::ControlModifier);
    EXPECT_EQ(Static::ActiveMapMarkerSelections(), std::vector{editor.Markers()[0]});
    EXPECT_EQ(editor.Modules().Toolbox()->ActiveTool()->GetName(), "Selection Tool");

    // Ctrl adds to the selection, so the first pin stays in it and the count is 2.
    editor.ClickMap({-22, 35}, Qt::ControlModifier);
    EXPECT_EQ(Static::ActiveMapMarkerSelections().size(), 2);
}

TEST(MarkerDrawing, ThePinPanelEditsANewTextAndHandsItsValuesOn)
{
    MapEditor editor;
    editor.Open({MakePin({-30, 0}), MakePin({-30, 30})});
    editor.Window.Click("Text Tool");
    editor.RightClickMap({0, 40});
    const MarkerPtr first = editor.Markers().back();
    // Nothing is clicked before typing: the panel opens with the text field focused, and Tab leads
    // on to the size.
    editor.Window.Type("Harbour");
    editor.Window.Screenshot("pin-panel-text");
    editor.Window.Press(Qt::Key_Tab);
    editor.Window.Type("7");
    editor.Window.Press(Qt::Key_Return);
    EXPECT_EQ(first->Name, "Harbour");
    EXPECT_EQ(first->TextFontSize, 7);
    EXPECT_FALSE(editor.Window.Find("pinPanel"));

    editor.RightClickMap({30, -40});
    const MarkerPtr second = editor.Markers().back();
    EXPECT_EQ(second->Name, "Harbour");
    EXPECT_EQ(second->TextFontSize, 7);

    // This button starts out switched on, so the click turns remembering off. The next text gets
    // the default name again, while the one already placed keeps its own.
    editor.Window.Click("Remember for the next");
    EXPECT_TRUE(editor.Window.Find("pinPanel"));
    editor.RightClickMap({-40, -40});
    EXPECT_EQ(editor.Markers().back()->Name, "Sample text");
    EXPECT_EQ(second->Name, "Harbour");

    // Changing the tool closes the panel, which the button above had left open.
    editor.Window.Click("Shape Tool");
    EXPECT_FALSE(editor.Window.Find("pinPanel"));
    editor.RightClickMap({30, 10});
    EXPECT_TRUE(editor.Markers().back()->IsShapeElement);
    editor.Window.Screenshot("pin-panel-shape");
}

TEST(MarkerDrawing, AShapeTakesTheSizeRememberedFromAText)
{
    MapEditor editor;
    editor.Open();
    editor.Window.Click("Text Tool");
    editor.RightClickMap({0, 40});
    editor.Window.Press(Qt::Key_Return);
    // The size is read before a shape exists, so the comparison below shows that it went from the
    // text to the shape.
    const float remembered = editor.Markers().back()->ShapeSize;

    editor.Window.Click("Shape Tool");
    editor.RightClickMap({30, 10});
    ASSERT_TRUE(editor.Markers().back()->IsShapeElement);
    EXPECT_EQ(remembered, 2);
    EXPECT_EQ(editor.Markers().back()->ShapeSize, remembered);
}

TEST(MarkerDrawing, AShapeInBetweenLeavesTheRememberedTextToTheNextText)
{
    MapEditor editor;
    editor.Open();
    editor.Window.Click("Text Tool");
    editor.RightClickMap({0, 40});
    editor.Window.Type("Harbour");
    editor.Window.Press(Qt::Key_Return);

    editor.Window.Click("Shape Tool");
    editor.RightClickMap({30, 10});
    const MarkerPtr shape = editor.Markers().back();
    ASSERT_TRUE(shape->IsShapeElement);
    // Confirming the shape's panel is the step that could overwrite the remembered text.
    editor.Window.Press(Qt::Key_Return);

    editor.Window.Click("Text Tool");
    editor.RightClickMap({-30, -20});
    EXPECT_EQ(editor.Markers().back()->Name, "Harbour");
    // The text must not leak into the shape either: unlike the size, it is handed on to texts
    // alone.
    EXPECT_NE(shape->Name, "Harbour");
}

TEST(MarkerDrawing, AnotherUsersSceneTakesNoDrawing)
{
    MapEditor editor;
    editor.Open()->UserId += 1;
    // In the user's own scene these two clicks would place a pin. The Pin Tool then tries the
    // other way in.
    editor.Draw({{0, 0}, {0, 0}});
    editor.Window.Click("Pin Tool");
    editor.RightClickMap({0, 0});
    EXPECT_TRUE(editor.Markers().empty());
    EXPECT_FALSE(editor.TakeSaved());
}

} // namespace Dravik::VelantoConnect::Testing
