/*
 * Puts markers on an editor map and checks what is drawn, selected, moved and stored. Places are
 * given as offsets from Ankara, turned into pixels of the window and compared with a grabbed
 * picture, so frames have to be stepped after a change before anything is read. Marker records
 * belong to a scene, while the container holds the drawn marker for each of them; Record leads
 * from the drawn marker to its record and MapMarker::Of leads back. Later tests remove records
 * during selection or flight and check that the drawn side follows.
 */
#include "core/state/Static.h"
#include "map/editing/ReferansDuzlemi.h"
#include "map/markers/OtomatikBoyut.h"
#include "storage/editing/MarkerEditing.h"
#include "support/map/MapWindow.h"
#include "ui/help/FareMetni.h"

#include <QPainter>
#include <QTest>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

// Pure channels match Qt::red, Qt::green and Qt::blue exactly, so a pixel can be compared by name.
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// The presentation has to be open before the window is made, and the container is a reference into
// the window, so it comes last.
class EditorMarkers : public testing::Test
{
protected:
    // Going through rgb drops the alpha, so the colour compares equal to an opaque pixel of a
    // grabbed picture.
    QColor Background() const { return window.Map().Camera().BackgroundColor.ToQColor().rgb(); }

    // Sends the key itself and also puts the modifier on the mouse events, for code that listens
    // to either. Any key other than Shift counts as Control. No move is sent between press and
    // release, so the release alone carries the end point.
    void DragHolding(Qt::Key key, QPoint from, QPoint to) const
    {
        const Qt::KeyboardModifier held = key == Qt::Key_Shift ? Qt::ShiftModifier : Qt::ControlModifier;
        QTest::keyPress(window.Window(), key);
        StepFrames(2);
        QTest::mousePress(window.Window(), Qt::LeftButton, held, from);
        StepFrames(2);
        QTest::mouseRelease(window.Window(), Qt::LeftButton, held, to);
        StepFrames(3);
        QTest::keyRelease(window.Window(), key);
        StepFrames(2);
    }

    PresentPtr present = OpenPresentation(true);
    EditorMapWindow window;
    MapMarkersContainer& markers = window.Map().Markers();
};

} // namespace

TEST_F(EditorMarkers, EachKindIsWhereItsCoordinatesSayAndHasItsColour)
{
    const MarkerPtr pin = MakeMarker(MarkerType::Point, {{-80, 40}}, Red, "Pin");
    const MarkerPtr path = MakeMarker(MarkerType::Path, {{-60, 40}, {-20, 40}, {-20, 10}}, Green, "Path");
    // The stop lies on the first stretch of the path, between -60 and -20.
    path->PathPoints.push_back({"Stop", Ankara + Vector2{-40, 40}});
    const MarkerPtr notched =
        MakeMarker(MarkerType::Polygon, {{0, 10}, {40, 10}, {40, 50}, {20, 20}, {0, 50}}, Blue);
    const MarkerPtr shape = MakeMarker(MarkerType::Point, {{-70, -30}}, Green);
    shape->IsShapeElement = true;
    shape->ShapeSize = 30;
    const MarkerPtr text = MakeMarker(MarkerType::Point, {{-20, -30}}, Red, "İ");
    text->IsTextElement = true;
    text->TextFontSize = 200;
    // A quarter turn lays the tall letter on its side, so it covers ground 10 to the side of its
    // place but not 10 above it.
    text->TextRotationZ = 90;
    const MarkerPtr group = MakeMarker(MarkerType::Point, {{30, -20}, {40, -30}}, Blue);
    group->IsGroupMarker = true;
    window.Show({pin, path, notched, shape, text, group});
    // A fixed point is spawned directly and does not belong to the scene's own markers.
    markers.Spawn(MapMarkerData::ConvertToMapMarkerData({"Fixed", false, Ankara + Vector2{70, 30}}, Green));
    // Selected or not, the path must show its own green.
    SetSelected(path, true);
    StepFrames(20);
    window.Screenshot("editor-markers");

    // Each kind has a pixel it must cover, and most have one it must leave free: inside the bend
    // of the path at {-40, 25}, in the notch of the area at {20, 35}, beyond the half size of 15
    // of the shape at {-50, -10}, and between the two pins of the group at {35, -25}, which no
    // line may join.
    const std::pair<Vector2, QColor> expected[] = {
        {{-80, 41.2f}, Qt::red},    {{-50, 40}, Qt::green},     {{-20, 25}, Qt::green},
        {{-40, 25}, Background()},  {{35, 20}, Qt::blue},       {{20, 35}, Background()},
        {{-65, -33}, Qt::green},    {{-50, -10}, Background()}, {{-10, -30}, Qt::red},
        {{-20, -20}, Background()}, {{30, -20}, Qt::blue},      {{40, -30}, Qt::blue},
        {{35, -25}, Background()},  {{70, 31.2f}, Qt::green},
    };
    const QImage image = window.Grab();
    for (const auto& [offset, color] : expected)
        EXPECT_EQ(image.pixelColor(window.PixelOf(offset)).name(), color.name())
            << offset.x << ", " << offset.y;

    group->Color = Red;
    // Writing the colour into the record does not redraw the pins of a group, so they are told
    // here. The area takes its colour through SetColor.
    window.Map().GroupPins().ChangeColor(*group);
    notched->SetColor(Red.WithAlpha(0));
    StepFrames();
    EXPECT_EQ(window.ColorAt({30, -20}), Qt::red);
    // An area with an alpha of 0 still darkens the ground by 30 percent: a background blue of 200
    // would read 140.
    EXPECT_NEAR(window.ColorAt({35, 20}).blue(), Background().blue() * 0.7, 2);
}

TEST_F(EditorMarkers, PinsAndLinesKeepTheirSizeAndShapesTheirEdgeAtAnyAltitude)
{
    // Counts the pixels of one row that meet a condition, in the first 1100 columns.
    const auto rowAcross = [this](int y, auto counts) {
        const QImage image = window.Grab();
        int count = 0;
        for (int x = 0; x < 1100; ++x)
            count += counts(image.pixelColor(x, y));
        return count;
    };
    // The limit lies between red, which has no green, and the background, so edge pixels that are
    // mostly red count too.
    const auto isRed = [](QColor color) { return color.green() < 120; };
    // A mixture of marker and ground is neither near 0 nor near the background's green, with a
    // margin of 8 on both sides.
    const auto isBlurred = [this](QColor color) {
        return color.green() > 8 && color.green() < Background().green() - 8;
    };

    // Long enough to cross the row at both altitudes: from 5000 up the view reaches about 2900 to
    // either side, well short of 9000.
    window.Show({MakeMarker(MarkerType::Path, {{0, -9000}, {0, 9000}})});
    const int width = rowAcross(100, isRed);
    for (const double altitude : {1, 5000}) {
        window.Map().Rig().JumpToTarget(Ankara.x, Ankara.y, altitude);
        StepFrames();
        EXPECT_EQ(rowAcross(100, isRed), width);
    }
    // The line is already drawn and must follow the new size without being shown again. A width of
    // 4 pixels would become 4 × 10 / 4.75, about 8.4.
    OtomatikBoyut::degistir_gosterge_boyutu(100);
    StepFrames();
    EXPECT_EQ(OtomatikBoyut::UserMarkerScaleRatio(), 10);
    EXPECT_NEAR(rowAcross(100, isRed), width * 10 / 4.75, 1.5);

    const MarkerPtr shape = MakeMarker(MarkerType::Point, {{}});
    shape->IsShapeElement = true;
    shape->ShapeSize = 7000;
    window.Show({shape});
    EXPECT_GT(rowAcross(300, isRed), 600);
    // The camera is still 5000 up from the loop. The row crosses two edges of the shape, so each
    // may blur over about two pixels.
    EXPECT_LE(rowAcross(300, isBlurred), 4);
}

TEST_F(EditorMarkers, AnAreaHasASmoothEdgeWhicheverWayItRuns)
{
    // The lower edge climbs 1 in 20 and passes through the middle, so it takes about 20 pixels to
    // cross the tested row. A smooth edge shows many shades there, a hard one just two.
    std::vector<Vector2> ring{{-40, -2}, {40, 2}, {0, 40}};
    for (int pass = 0; pass < 2; ++pass) {
        window.Show({MakeMarker(MarkerType::Polygon, ring, Blue)});
        const QImage picture = window.Grab();
        const QPoint middle = window.PixelOf({0, 0});
        QSet<QRgb> shades;
        for (int x = -40; x < 40; ++x)
            shades.insert(picture.pixel(middle + QPoint(x, 0)));
        EXPECT_GT(shades.size(), 8) << pass;
        // The second pass runs round the same area the other way, so the edge must not depend on
        // the direction of the points.
        std::ranges::reverse(ring);
    }
}

TEST_F(EditorMarkers, ADrawingGrowsShrinksAndJoinsTheScene)
{
    const ScenePtr scene = window.Show({});
    MapMarker& dropped = markers.Create(MakeMarker(MarkerType::Polygon, {}));
    for (const Vector2 offset : {Vector2{0, 0}, Vector2{9, 0}, Vector2{9, 9}})
        dropped.AddPoint(Ankara + offset);
    // Three points make two segments, and taking one away leaves one. The third call takes the
    // last point, and its false tells that the drawing itself has gone, so the container is empty
    // afterwards.
    EXPECT_TRUE(dropped.DeleteLastPoint());
    EXPECT_EQ(dropped.SegmentCount(), 1);
    EXPECT_TRUE(dropped.DeleteLastPoint());
    EXPECT_FALSE(dropped.DeleteLastPoint());
    EXPECT_TRUE(markers.SpawnedMapMarkers().empty());

    MapMarker& path = markers.Create(MakeMarker(MarkerType::Path, {}));
    for (const float x : {0, 10, 20, 30})
        path.AddPoint(Ankara + Vector2{x, 0});
    // While a path is being drawn its points can be hit with the pointer. Once it is finished the
    // same pixel finds nothing.
    EXPECT_EQ(markers.PointAt(window.PixelOf({10, 0})), path.Points()[1].get());
    path.FinishMapMarkerDraw(true, true);
    EXPECT_EQ(scene->MapData->MapMarkers.at(0)->Coordinates.size(), 4);
    EXPECT_TRUE(present->IsChanged);
    EXPECT_EQ(markers.PointAt(window.PixelOf({10, 0})), nullptr);
    EXPECT_EQ(markers.NearestPoint(Ankara + Vector2{19, 0}), path.Points()[3].get());

    // The record is kept here, so it outlives the drawn stop and can be looked up after the path
    // is deleted.
    const MarkerPtr stop = path.AddMarkerOnPath({"Stop", Ankara + Vector2{15, 0}}).Record();
    path.Save(false);
    EXPECT_EQ(path.Record()->PathPoints.at(0).Name, "Stop");
    // A stop can be hit although the plain points of a finished path cannot.
    EXPECT_EQ(markers.PointAt(window.PixelOf({15, 0}))->Record(), stop);
    path.Delete();
    // Deleting the path takes its stops off the map as well.
    EXPECT_EQ(MapMarker::Of(*stop), nullptr);
}

// The help asks the map again only when it has changed, but then at once.
TEST_F(EditorMarkers, TheHelpUnderARestingMouseFollowsTheMapWhenItMoves)
{
    Static::IsMobile = false;
    const FareMetni& help = FareMetni::Instance();
    window.Show({MakeMarker(MarkerType::Point, {{0, 0}}, Red, "Well")});
    // The pointer is placed once and then rests, so each later change of the text must come from
    // the map's movement.
    window.MoveTo(window.PixelOf({0, 0}));
    StepSeconds(0.3);
    ASSERT_EQ(help.Text(), "Well");

    // The altitude stays the same. From 100 up the view reaches about 103 to either side, so a
    // jump of 200 takes the pin out of it.
    window.Map().Rig().JumpToTarget(Ankara.x + 200, Ankara.y, window.Map().Camera().Altitude);
    StepFrames(2);
    EXPECT_EQ(help.Text(), "");
    window.Map().Rig().JumpToTarget(Ankara.x, Ankara.y, window.Map().Camera().Altitude);
    StepFrames(2);
    // Two frames are enough on the way back, without the 0.3 seconds of rest the first help was
    // given.
    EXPECT_EQ(help.Text(), "Well");
}

TEST_F(EditorMarkers, DegenerateAndUnknownThingsDrawNothingAndBreakNothing)
{
    std::vector<MarkerPtr> odd;
    for (const MarkerType type : {MarkerType::Point, MarkerType::Path, MarkerType::Polygon}) {
        // No point, one point, the same point twice and two different points, for each of three
        // kinds, make twelve markers. Two points are a proper path but enclose no area. They lie
        // at 50 and beyond, away from the pixels checked below.
        for (const auto& offsets :
             std::vector<std::vector<Vector2>>{{}, {{50, 0}}, {{50, 0}, {50, 0}}, {{50, 0}, {60, 0}}})
            odd.push_back(MakeMarker(type, offsets, Red, "Odd"));
    }
    odd.emplace_back(MakeMarker(MarkerType::Point, {}))->IsGroupMarker = true;
    odd.emplace_back(MakeMarker(MarkerType::Point, {{-30, 0}}))->IsGroupMarker = true;
    odd.back()->GroupTextureId = 999;
    odd.emplace_back(MakeMarker(MarkerType::Point, {{}}))->IsShapeElement = true;
    odd.back()->ShapeId = -7;
    odd.back()->ShapeSize = 30;
    window.Show(odd);
    StepFrames(20);

    EXPECT_EQ(window.ColorAt({-30, 0}), Background());
    // A shape of size 30 at Ankara would reach 15 to each side and cover this pixel, so the
    // background shows that the unknown one is not drawn.
    EXPECT_EQ(window.ColorAt({4, 4}), Background());
    EXPECT_TRUE(LogContains("unknown picture 999") && LogContains("unknown shape -7"));
}

TEST_F(EditorMarkers, NamesGoToTheFirstMarkersInViewAndLeaveWithThem)
{
    // The first in the list is out of view and must not take one of the places for names.
    std::vector<MarkerPtr> named{MakeMarker(MarkerType::Point, {{500, 0}}, Red, "Out of view")};
    // The pins stand 0.005 apart, up to 0.495, and all lie in view from altitude 1. Their long
    // names differ in the leading number.
    for (int i = 0; i < 100; ++i)
        named.push_back(MakeMarker(MarkerType::Point, {{i / 200.0f, 0}}, Red,
                                   QString(60, 'x').prepend(QString::number(i))));
    const ScenePtr scene = window.Show(named);
    window.Map().Rig().JumpToTarget(Ankara.x, Ankara.y, 1);
    StepFrames(30);

    const auto& labels = window.Map().Names()->Labels()->Rows();
    // Of the hundred names in view, thirty get a label.
    ASSERT_EQ(labels.size(), 30);
    // Looks for the first 50 characters, so a label may shorten the name. This is the first marker
    // in view, since named[0] lies outside.
    EXPECT_NE(window.Find(named[1]->Name.left(50)), nullptr);

    SetSelected(named[1], true);
    // The removal then has to clear away a selection and a move handle along with the marker.
    MapMarker::Of(*named[1])->Points()[0]->CreateMoveHandler();
    // The exchange leaves the test's own list empty, so it does not keep the records alive.
    RemoveMapMarkers(scene, std::exchange(named, {}));
    StepFrames(2);
    EXPECT_TRUE(labels.empty());
}

TEST_F(EditorMarkers, AShapeOrATextIsFramedWhereItLies)
{
    const MarkerPtr shape = MakeMarker(MarkerType::Point, {{-30, 10}}, Green);
    shape->IsShapeElement = true;
    shape->ShapeSize = 12;
    const MarkerPtr text = MakeMarker(MarkerType::Point, {{40, -20}}, Red, "Harbour");
    text->IsTextElement = true;
    text->TextFontSize = 60;
    window.Show({shape, text});

    for (const MarkerPtr& marker : {shape, text}) {
        const std::vector<Vector2> bounds = MapMarker::Of(*marker)->Points()[0]->GetBounds();
        const GroundBounds around = GroundBounds::Around(bounds);
        // The bounds must be centred on the marker's coordinate, because the camera flies to their
        // middle. Their size depends on shape and font, so it is checked loosely, between 1 and
        // 100.
        EXPECT_LT(Distance(around.Center(), Vector2d(marker->Coordinates[0])), 1e-3);
        EXPECT_GT(around.Size().x, 1);
        EXPECT_LT(around.Size().x, 100);

        window.Map().Rig().MoveToBoundPosition(bounds);
        while (window.Map().Rig().IsFlying())
            StepFrames();
        EXPECT_LT(Distance(window.Map().Camera().Position, Vector2d(marker->Coordinates[0])), 1e-3);
    }
}

TEST_F(EditorMarkers, DeletingWhatTheCameraFliesToOrLeavingItsSceneMidFlightIsClean)
{
    std::vector<MarkerPtr> shown{
        MakeMarker(MarkerType::Point, {{0, 0}}, Red, "Pin"),
        MakeMarker(MarkerType::Path, {{-20, 5}, {20, 5}}, Green, "Path"),
        MakeMarker(MarkerType::Polygon, {{0, -5}, {10, -5}, {5, -15}}, Blue, "Area")};
    ScenePtr scene = window.Show(shown);
    StepFrames(10);
    ASSERT_FALSE(window.Map().Names()->Labels()->Rows().empty());

    SetSelected(shown[0], true);
    MapMarker::Of(*shown[0])->Points()[0]->CreateMoveHandler();
    window.Map().Rig().MoveToMapMarkers(shown, false);
    StepFrames(3);
    // The camera is three frames into its flight to this marker, which is also selected and
    // carries a move handle.
    RemoveMapMarkers(scene, {shown[0]});
    StepFrames(3);

    // Another scene while the camera still flies to the one whose markers are deleted.
    window.Map().Rig().MoveToMapMarkers(shown, false);
    StepFrames(3);
    const ScenePtr next = window.Show({MakeMarker(MarkerType::Point, {{30, 0}}, Blue, "Next")});
    // The old scene is no longer shown, but the flight began with its markers. Emptying the list
    // and dropping the scene leaves the test no reference to them, so the rig has to finish
    // without its help.
    RemoveMapMarkers(scene, std::exchange(shown, {}));
    scene.reset();
    while (window.Map().Rig().IsFlying())
        StepFrames();
    // Brings the new pin at {30, 0} into view, wherever the flight has ended.
    window.Map().Rig().JumpToTarget(Ankara.x, Ankara.y, 100);
    StepFrames(20);

    std::vector<QString> names;
    for (const OverlayRow& row : window.Map().Names()->Labels()->Rows())
        names.push_back(row.Look.Title);
    EXPECT_EQ(names, std::vector<QString>{"Next"});
    // This pixel lay inside the deleted area, so the background shows that it has gone.
    EXPECT_EQ(window.ColorAt({5, -8}), Background());
}

TEST_F(EditorMarkers, TheBoxSelectsWhatItTouchesAndTogglesWhatWasSelected)
{
    const MarkerPtr before = MakeMarker(MarkerType::Point, {{0, 0}});
    // One end lies inside the box and the other far outside, so touching must be enough to be
    // selected.
    const MarkerPtr touched = MakeMarker(MarkerType::Path, {{80, 0}, {5, 5}});
    const MarkerPtr outside = MakeMarker(MarkerType::Point, {{40, 0}});
    const MarkerPtr group = MakeMarker(MarkerType::Point, {{1, 1}});
    group->IsGroupMarker = true;
    window.Show({before, touched, outside, group});
    SetSelected(before, true);

    // The box runs from lower right to upper left, so its corners arrive in reversed order. It
    // covers the selected pin, which is toggled off, and the group, which stays unselected.
    DragHolding(Qt::Key_Shift, window.PixelOf({10, -10}), window.PixelOf({-10, 10}));
    EXPECT_EQ(Static::ActiveMapMarkerSelections(), std::vector{touched});
    EXPECT_FALSE(group->Selected);
    // A drag with Shift held must draw the box without moving the ground.
    EXPECT_EQ(window.Map().Camera().Position, Vector2d(Ankara));
}

TEST_F(EditorMarkers, TheHandleMovesAPointAndAFixedPointButNotTheCamera)
{
    const MarkerPtr point = MakeMarker(MarkerType::Point, {{}});
    window.Show({point});
    present->POIs.push_back({"Fixed", false, Ankara + Vector2{-30, 0}});
    // The fixed point belongs to the presentation and not to the scene, so it is spawned by hand.
    const MarkerPtr fixed = markers.Spawn(MapMarkerData::ConvertToMapMarkerData(present->POIs[0])).Record();

    for (const MarkerPtr& marker : {point, fixed}) {
        // Taken before the drag, because the drag changes the coordinate.
        const Vector2 offset = marker->Coordinates[0] - Ankara;
        SetSelected(marker, true);
        window.Press(Qt::Key_W);
        window.Screenshot("move-handle");
        window.Drag(window.PixelOf(offset), window.PixelOf(offset + Vector2{10, 20}));
        // The pointer moves in whole pixels, and from 100 up one is about 0.16 wide, so the place
        // can be off by a fraction.
        EXPECT_LT(Distance(marker->Coordinates[0], Ankara + offset + Vector2{10, 20}), 0.3);
    }
    // Moving the drawn marker must also write the new place back to the point it was made from.
    EXPECT_EQ(present->POIs[0].Coordinate, fixed->Coordinates[0]);
    EXPECT_EQ(window.Map().Camera().Position, Vector2d(Ankara));

    SetSelected(fixed, false);
    // Both switches are shared by the whole program, so they must be released when the selection
    // ends.
    EXPECT_TRUE(EditorCamera::CameraDraggable);
    EXPECT_FALSE(MapMarkersContainer::BlockSelection);
}

TEST_F(EditorMarkers, AReferencePictureLiesUprightAndScalesAboutItsOtherCorner)
{
    // Red fills the upper left quarter alone, so a picture that is flipped or turned would show
    // the wrong colour. The painter is destroyed at the end of its statement, which finishes the
    // painting before the picture is saved.
    QImage picture(160, 80, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter(&picture).fillRect(0, 0, 80, 40, Qt::red);
    ASSERT_TRUE(picture.save(TempFolder() + "/plan + 1.png"));

    ReferansDuzlemi plane;
    // Fully opaque, so the pixels can be compared with pure colours.
    plane.referans_resmi.Opacity = 1;
    plane.Hazirla(TempFolder() + "/plan + 1.png");
    StepFrames(3);
    // The picture covers x 128 to 1152 and y 104 to 616, so this pixel lies in its upper left
    // quarter and the next one below that.
    EXPECT_EQ(window.Grab().pixelColor(400, 200), Qt::red);
    EXPECT_EQ(window.Grab().pixelColor(400, 500), Qt::blue);

    window.MoveTo({1152, 104});
    QString help;
    // The handlers write their text into the string passed along, which stays empty if none
    // answers for this corner.
    FareMetni::OnWorldHelpWanted.Raise({1152, 104}, help);
    EXPECT_TRUE(help.contains("Ctrl")) << "Nothing else shows that its corners answer to held keys.";

    // It spans 1024 by 512 pixels in the middle of the window; this halves it.
    DragHolding(Qt::Key_Control, {1152, 104}, {640, 360});
    const QImage halved = window.Grab();
    // Dragging the upper right corner to the middle keeps the lower left one at 128, 616, so the
    // picture now covers x 128 to 640 and y 360 to 616. The red quarter ends at 384, 488, and 700
    // lies outside.
    EXPECT_EQ(halved.pixelColor(200, 400), Qt::red);
    EXPECT_EQ(halved.pixelColor(600, 600), Qt::blue);
    EXPECT_EQ(halved.pixelColor(700, 400), Background());
}

} // namespace Dravik::VelantoConnect

namespace Dravik::VelantoConnect {

TEST(MapDiagnostics, ShowTheZoomAndTheNameCountsToADeveloperOnly)
{
    using namespace Testing;
    OpenPresentation(true);
    for (const bool developer : {false, true}) {
        // Set before the window is built, and each round makes a new one.
        Static::SetIsPasswordDeveloper(developer);
        const EditorMapWindow window;
        window.Show({MakeMarker(MarkerType::Point, {{}}, Red, "Named")});
        StepFrames(20);
        window.Screenshot("diagnostics");

        const EditorMapView& map = window.Map();
        ASSERT_GT(map.ZoomLevel(), 1);
        // Comparing with the flag tests both ways: the text must be there for a developer and
        // missing for others.
        EXPECT_EQ(window.Find(QString("Zoom: %1").arg(map.ZoomLevel())) != nullptr, developer);
        // One named marker in view makes each of the three counts 1.
        EXPECT_EQ(window.Find("Names: Current:1/Max:1/Visible&HasName:1") != nullptr, developer);
    }
}

} // namespace Dravik::VelantoConnect
