/*
 * Tests the camera's geometry and the two rigs that move it, for presentations and for the editor.
 * A rig holds a reference to a camera and changes it while frames are stepped, so a test starts a
 * flight, steps until it lands and then reads the camera. The presentation rig runs here without a
 * window. The editor's rig is mostly driven through a real window by mouse, wheel, touch and
 * compass, and its flights have to land before a pose is compared.
 */
#include "core/scenes/SceneListView.h"
#include "core/settings/MapSettings.h"
#include "core/state/EventManager.h"
#include "model/DCache.h"
#include "support/map/MapWindow.h"

#include <QLineF>
#include <QTest>

#include <gmock/gmock.h>

namespace Dravik::VelantoConnect {

using namespace Testing;
using testing::ElementsAre;

namespace {

// Land adds this for each step, so flight times are counted in stepped frames and not in real
// time.
constexpr double Frame = 1.0 / 60;

/// Writes down the camera events.
struct FlightLog : QObject
{
    // The log passes itself as the context of each handler, so it has to stay alive while events
    // are to be recorded.
    FlightLog()
    {
        EventManager::OnCameraMovementStart.Attach(this, [this] { Events.push_back("start"); });
        EventManager::OnCameraTargetInViewport.Attach(this, [this] { Events.push_back("in view"); });
        EventManager::OnCameraCloseToMarkers.Attach(this, [this] { Events.push_back("close"); });
        EventManager::OnCameraMovementStop.Attach(this, [this] { Events.push_back("stop"); });
    }

    std::vector<QString> Events;
};

struct Flown
{
    double Seconds = 0;
    double Peak = 0;
};

// Steps until the rig reports no flight, and gives zeros if it was not flying. The altitude is
// read after each step, so the one at the start does not count towards the peak.
Flown Land(const CameraRig& rig)
{
    Flown flown;
    for (; rig.IsFlying(); flown.Seconds += Frame) {
        StepFrames();
        flown.Peak = std::max(flown.Peak, rig.Camera.Altitude);
    }
    return flown;
}

// In a pose, y is the altitude and z the second ground axis: an offset of {400, 0} at 100 gives
// {Ankara.x + 400, 100, Ankara.y}.
Vector3d Above(Vector2 offset, double altitude)
{
    return {Ankara.x + offset.x, altitude, Ankara.y + offset.y};
}

// The presentation must be open before the window is made, and the two references point into the
// window, so the order of the members matters. The constructor body runs after them all and lands
// the opening flight, which leaves each test at rest 100 above Ankara.
class EditorCameraInWindow : public testing::Test
{
protected:
    EditorCameraInWindow() { Land(rig); }

    PresentPtr present = OpenPresentation(true);
    EditorMapWindow window;
    EditorCamera& rig = window.Map().Rig();
    MapCamera& camera = rig.Camera;
};

} // namespace

TEST(MapCamera, SeesSixtyDegreesFromWhereItsPitchAndHeadingPutIt)
{
    MapCamera camera{.Position = {10, 20}, .Altitude = 100};
    // Sixty degrees from top to bottom means 30 to either side of the middle, so from 100 up the
    // upper edge lies 100 / √3, about 57.7, ahead.
    EXPECT_NEAR(camera.GroundAt({640, 0}).y, 20 + 100 / std::sqrt(3), 1e-9);

    // Pitched, the lower edge of the view lies straight below the eye.
    camera.Pitch = 30;
    camera.Heading = 90;
    // The eye stays 100 from the point it looks at. Pitched by 30 degrees it stands 50 behind that
    // point and about 86.6 high, so the lower edge falls at 10 - 50. The upper edge leans 60
    // degrees and reaches 86.6 × √3 = 150 from there, which is 10 + 100.
    EXPECT_LT(Distance(camera.GroundAt({640, 720}), {10 - 50, 20}), 1e-9);
    EXPECT_LT(Distance(camera.GroundAt({640, 0}), {10 + 100, 20}), 1e-9);
    // Heading 90 looks along x, so the right side of the view has the smaller y.
    EXPECT_LT(camera.GroundAt({1280, 360}).y, 20);
    EXPECT_EQ(camera.Project(camera.GroundAt({100, 200}))->toPoint(), QPoint(100, 200));
    // Ground behind the eye has no place in the picture, so the result is empty.
    EXPECT_FALSE(camera.Project({-1000, 20}));
}

TEST(PresentCamera, FlightsLastAsLongAsSpeedAndLimitsSayAndRaiseTheirEventsInOrder)
{
    OpenPresentation(false);
    MapCamera camera;
    const MapMarkerZone zone;
    PresentCamera rig(camera, zone);

    // Each flight starts 100 above Ankara. The peak is half the ground distance, 4500 for 9000,
    // unless an end lies higher: half of 49 is below 150, so 150 stands. A flight to its own
    // starting place still takes 1 second, and 9000 takes no more than 5.
    const struct
    {
        Vector3d Target;
        Flown Expected;
    } cases[] = {
        {Above({400, 0}, 100), {4, 200}},  {Above({9000, 0}, 50), {5, 4500}},
        {Above({0, 49}, 150), {1.4, 150}}, {Above({}, 100), {1, 100}},
        {Above({}, 356), {1 + 2, 356}},
    };
    for (const auto& [target, expected] : cases) {
        rig.JumpToTarget(Above({}, 100));
        // Made after the jump, so the list holds the events of the flight alone.
        const FlightLog log;
        rig.MoveToTarget(target, -135);
        const Flown flown = Land(rig);

        // Time is counted in whole frames, hence a tolerance of one and a half, or 0.025 seconds.
        EXPECT_NEAR(flown.Seconds, expected.Seconds, 1.5 * Frame);
        EXPECT_NEAR(flown.Peak, expected.Peak, 1e-6);
        EXPECT_THAT(log.Events, ElementsAre("start", "in view", "close", "stop"));
        EXPECT_LT(Distance(camera.Pose(), target), 1e-9);
        EXPECT_NEAR(camera.Heading, -135, 1e-9);
    }
}

TEST(PresentCamera, AFlightThatIsCutShortRaisesNoStop)
{
    OpenPresentation(false);
    MapCamera camera;
    const MapMarkerZone zone;
    PresentCamera rig(camera, zone);
    const FlightLog log;

    rig.MoveToTarget(Above({9000, 0}, 1), 0);
    StepFrames(5);
    rig.MoveToTarget(Above({-9000, 0}, 1), 0);
    rig.StopMovement();
    // Longer than the 5 seconds of the longest flight above, so a late stop from either flight
    // would show up in the list.
    StepSeconds(6);
    EXPECT_THAT(log.Events, ElementsAre("start", "start"));
}

TEST(PresentCamera, SwaysAboutTheScenesHeading)
{
    OpenPresentation(false)->Properties.StartRotation = 90;
    MapSettings::SetCameraRotate(true);
    MapCamera camera;
    const MapMarkerZone zone;
    // The rig is not called again. It only has to exist, because it turns the camera while frames
    // are stepped.
    const PresentCamera rig(camera, zone);

    StepSeconds(5);
    // One swing takes 5 seconds and leads 5 degrees away from the scene's heading, the next leads
    // back: 90, 85, 90.
    EXPECT_NEAR(camera.Heading, 85, 0.01);
    StepSeconds(5);
    EXPECT_NEAR(camera.Heading, 90, 0.01);
}

TEST(PresentCamera, SwaysInStepsOfAboutAPixelAtTheEdgeOfThePictureSoThatTheMapRestsBetween)
{
    OpenPresentation(false);
    MapSettings::SetCameraRotate(true);
    MapCamera camera;
    const MapMarkerZone zone;
    const PresentCamera rig(camera, zone);
    const QRectF view(QPointF(), camera.Viewport.size());

    constexpr int Frames = 600;
    int steps = 0;
    int shortSteps = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        // Comparing with the camera of the frame before gives the movement in pixels: the ground
        // that lay under a corner is projected again, and its distance from that corner is how far
        // the picture moved there.
        const MapCamera before = camera;
        StepFrames(1);
        if (camera.Heading == before.Heading)
            continue;
        ++steps;
        double farthest = 0;
        for (const QPointF corner : {view.topLeft(), view.topRight(), view.bottomLeft(), view.bottomRight()})
            farthest =
                std::max(farthest, QLineF(camera.Project(before.GroundAt(corner)).value(), corner).length());
        // Only the step that lands a swing on its end may be shorter.
        shortSteps += farthest < 1.0;
        EXPECT_LT(farthest, 2.0) << "frame " << frame;
    }
    // A swing lasts 5 seconds, or 300 frames, so 600 frames hold two.
    constexpr int Swings = Frames / 300;
    EXPECT_LE(shortSteps, Swings + 1);
    // More than 60 of the 600 frames must turn the picture, or it would not sway, and fewer than
    // 450, so that at least a quarter of them rest.
    EXPECT_GT(steps, Frames / 10);
    EXPECT_LT(steps, Frames * 3 / 4);
}

TEST(PresentCamera, AFlightThatStartsMidSwingTakesTheSwayAlongInEveryFrameWithoutAJump)
{
    OpenPresentation(false);
    MapSettings::SetCameraRotate(true);
    MapCamera camera;
    const MapMarkerZone zone;
    PresentCamera rig(camera, zone);
    const QRectF view(QPointF(), camera.Viewport.size());

    // Well into a swing, where the picture has last been turned up to a pixel ago.
    StepSeconds(1.3);
    // The target is the camera's own place, so the corners move through the turn alone.
    rig.MoveToTarget(camera.Pose(), 0);
    int frames = 0;
    int turns = 0;
    while (rig.IsFlying()) {
        const MapCamera before = camera;
        StepFrames(1);
        ++frames;
        turns += camera.Heading != before.Heading;
        double farthest = 0;
        for (const QPointF corner : {view.topLeft(), view.topRight(), view.bottomLeft(), view.bottomRight()})
            farthest =
                std::max(farthest, QLineF(camera.Project(before.GroundAt(corner)).value(), corner).length());
        EXPECT_LT(farthest, 2.0) << "frame " << frames;
    }
    // Keeps the loop from passing without having tested anything. A flight on the spot lasts about
    // 60 frames.
    EXPECT_GT(frames, 30);
    // Unlike the plain sway, which rests between its steps, a flight must turn the picture in each
    // frame.
    EXPECT_EQ(turns, frames);
}

TEST(Cameras, FrameMarkersOfAnyProportion)
{
    OpenPresentation(false);
    MapCamera flat;
    MapCamera pitched;
    const MapMarkerZone zone;
    EditorCamera editor(flat, zone);
    PresentCamera presenter(pitched, zone);

    for (const Vector2 size : {Vector2{400, 10}, Vector2{10, 400}, Vector2{301, 300}, Vector2{0, 0}}) {
        const MapData scene{.MapMarkers = {MakeMarker(MarkerType::Path, {{}, size})}};
        // The editor's camera jumps, as the last argument asks, and can be read at once. The
        // presentation's camera flies and has to land first.
        editor.MoveToMapMarkers(scene.MapMarkers, true);
        presenter.MoveToMapMarkers(scene);
        Land(presenter);
        for (const MapCamera& camera : {flat, pitched}) {
            EXPECT_TRUE(camera.Sees(Ankara) && camera.Sees(Ankara + size));
            // Without an upper limit a camera far too high would pass as well. For 400 by 10 the
            // limit is about 840, and for a marker without extent it is 2.
            EXPECT_LE(camera.Altitude, std::max(2.0f, 2.1f * size.Length()));
        }
    }

    editor.MoveToMapMarkers({MakeMarker(MarkerType::Point, {})}, true);
    EXPECT_EQ(flat.Pose(), Above({}, 2));
}

TEST(EditorCamera, ReturnsToWhereThePreviewLeftIt)
{
    OpenPresentation(true);
    DCache::FromPreviewReturn = {5, 6, 7};
    const EditorMapWindow window;
    Land(window.Map().Rig());
    EXPECT_EQ(window.Map().Rig().GetCameraTransform(), (Vector3{5, 6, 7}));
    // The stored place is used up by the first window, so a later one does not return to it.
    EXPECT_TRUE(DCache::FromPreviewReturn.IsZero());
    // Seen from 6 up, half the view is 6 / √3, about 3.46, so the first corner lies at 7 + 3.46.
    EXPECT_EQ(window.Map().Rig().GetViewPolygon3D().at(0).z, float(7 + 6 / std::sqrt(3)));
}

TEST_F(EditorCameraInWindow, TheGroundStaysUnderThePointerWhileDragging)
{
    // A turned camera shows whether the movement of the pointer is turned along with it. At
    // heading 0 a mistake there would stay hidden.
    rig.RotateToTarget(45);
    Land(rig);
    const Vector2d grabbed = camera.GroundAt({300, 200});
    window.Drag({300, 200}, {700, 520});
    EXPECT_EQ(camera.Project(grabbed)->toPoint(), QPoint(700, 520));
    EXPECT_FALSE(rig.IsDragging());

    const Vector3d pose = camera.Pose();
    EditorCamera::LockCam = true;
    window.Drag({300, 200}, {700, 520});
    EXPECT_EQ(camera.Pose(), pose);
}

TEST_F(EditorCameraInWindow, WheelButtonsAndDoubleClickZoom)
{
    window.Scroll({400, 300}, 1);
    Land(rig);
    // The wheel halves the altitude and leaves the position alone, although the pointer was not in
    // the middle.
    EXPECT_EQ(camera.Pose(), Above({}, 50));

    window.Click("Zoom out");
    Land(rig);
    EXPECT_EQ(camera.Pose(), Above({}, 100));

    StepSeconds(0.3);
    // Read before the double click, because the same pixel shows other ground afterwards.
    const Vector2d clicked = camera.GroundAt({400, 300});
    window.DoubleClickAt({400, 300});
    Land(rig);
    EXPECT_EQ(camera.Pose(), (Vector3d{clicked.x, 50, clicked.y}));
}

TEST_F(EditorCameraInWindow, FingersDragAndPinch)
{
    QPointingDevice* screen = QTest::createTouchDevice();
    // The sequence that QTest returns sends its event when it is destroyed at the end of the
    // statement, so each line below is one event, with two frames before it.
    const auto touch = [&] {
        StepFrames(2);
        return QTest::touchEvent(window.Window(), screen);
    };
    const Vector2d first = camera.GroundAt({400, 300});

    touch().press(0, {400, 300});
    touch().move(0, {500, 300});
    touch().move(0, {500, 300}).press(1, {600, 300});
    touch().move(0, {450, 400}).move(1, {750, 400});
    touch().move(0, {450, 400}).release(1, {750, 400});
    touch().move(0, {460, 420});
    touch().release(0, {460, 420});
    StepFrames(2);

    // The fingers move from 100 to 300 pixels apart, so the altitude drops to a third. The ground
    // first touched stays under the first finger through drag, pinch and the drag after it.
    EXPECT_NEAR(camera.Altitude, 100 / 3.0, 1e-6);
    EXPECT_EQ(camera.Project(first)->toPoint(), QPoint(460, 420));
}

TEST_F(EditorCameraInWindow, TheCompassTurnsTheCameraAndStoresTheHeadingWhereItMay)
{
    window.Click("Compass");
    window.Click("EAST");
    // No scene has been shown yet, so the heading goes to the presentation. Once there is one, it
    // goes to that scene.
    EXPECT_EQ(present->Properties.StartRotation, 90);

    const ScenePtr scene = window.Show({});
    window.Click("SOUTHWEST");
    Land(rig);
    EXPECT_EQ(scene->MapData->CameraRotation, -135);
    window.Screenshot("compass");

    // Makes the scene belong to another user. The compass may still turn the camera, but the
    // stored heading must stay at -135.
    ++scene->UserId;
    window.Click("NORTHEAST");
    Land(rig);
    // The heading may be kept with whole turns added, such as 405 or -315, and the remainder
    // brings each back to 45.
    EXPECT_NEAR(std::remainder(camera.Heading, 360), 45, 1e-9);
    EXPECT_EQ(scene->MapData->CameraRotation, -135);
}

TEST_F(EditorCameraInWindow, TheCompassDoesNotCutTheScenesOwnFlightShort)
{
    // Starts a flight while the scene change is still being handled. The scene's own heading also
    // asks for a turn, and both must arrive: the full 900 of the way and heading 180.
    EventManager::OnSceneChanged.Attach(
        &rig, [this] { rig.MoveToTarget(Above({900, 0}, 7), false); }, SceneChangedOrder::DrawScene);
    const ScenePtr scene = AddScene();
    scene->MapData->CameraRotation = 180;
    SceneListView::SetActiveScene(scene);

    EXPECT_NEAR(Land(rig).Seconds, 30 / EditorCamera::TransitionSeconds, 1.5 * Frame);
    EXPECT_EQ(camera.Pose(), Above({900, 0}, 7));
    // 180 and -180 are the same direction, so the sign does not matter.
    EXPECT_NEAR(std::abs(camera.Heading), 180, 1e-9);
}

TEST_F(EditorCameraInWindow, OnlyAChangeWithinASceneIsAChangeOfTheMarkerCount)
{
    std::vector<int> counts;
    EventManager::OnMapMarkerCountChanged.Attach(&rig, [&counts](int count) { counts.push_back(count); });
    window.Show({});
    const ScenePtr scene = window.Show({MakeMarker(MarkerType::Point, {{}})});
    // The list is changed directly and nothing is raised here, so the change has to be noticed
    // while frames are stepped. Showing the two scenes adds no count, which leaves the single 0.
    scene->MapData->MapMarkers.clear();
    StepFrames(3);
    EXPECT_THAT(counts, ElementsAre(0));
}

} // namespace Dravik::VelantoConnect
