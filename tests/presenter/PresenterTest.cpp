/*
 * Drives the presenter window with keys, clicks, the wheel and touch, and checks where the play
 * stands, where the camera is and which texts are on show. The fixture builds a small presentation
 * first, and a test changes it before it makes its window. Positions are short texts: "a" is a
 * scene, "a#1" its first box open, and "-" no scene at all. Time passes in steps, so that flights,
 * sliding panels and delays end before the next check, except where real milliseconds are
 * measured.
 */
#include "core/config/InitConfig.h"
#include "core/settings/UserSettings.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "map/markers/OtomatikBoyut.h"
#include "platform/system/ScreenManager.h"
#include "presenter/screen/PresenterUIController.h"
#include "support/map/MapWindow.h"
#include "support/media/HeldVideoLoading.h"
#include "support/presenter/PresenterSteps.h"
#include "support/presenter/PresenterWindow.h"
#include "support/storage/SampleMedia.h"

#include <QElapsedTimer>
#include <QTest>

namespace Dravik::VelantoConnect::Testing {
namespace {

/// "a" has a marker and two boxes, "hidden" is not played, "b" has only a marker, and "direct", which lies
/// three levels deep, has only a box.
class Presenter : public testing::Test
{
protected:
    Presenter()
    {
        // The language and the mobile switch are shared by the whole process, so they are set for
        // each test; the tests look for the English texts.
        InitConfig::SetIsTurkish(false);
        Static::IsMobile = false;
        m_present->Name = "Tour";
        m_present->Properties.CompanyName = "Harbour Authority";
        // The tags have to appear on screen as they stand, not as bold text.
        m_present->Properties.PresenterName = "<b>Ayşe</b>";
        m_top->Name = "Transport";

        m_a = Add(m_top, "a", {-40, 0}, 2);
        // Shown as "FOUR STOPS": the spaces around it and its case are part of what is checked.
        m_a->Description = "  Four stops ";
        Add(m_top, "hidden", {0, 0}, 0);
        // Disables by number, so the scene needs the Id that Add has given it.
        m_top->DisableScene(m_top->Scenes.back()->Id);
        m_b = Add(m_top, "b", {40, 0}, 0);
        // Without a marker the scene opens on its box at once, so a walk forwards meets "direct#1"
        // before "direct".
        Add(Subgroup(Subgroup(m_top, "Rail"), "Yards"), "direct", {}, 1)->MapData->MapMarkers.clear();
    }

    static GroupPtr Subgroup(const GroupPtr& parent, const QString& name)
    {
        const GroupPtr group = parent->Groups.emplace_back(std::make_shared<GroupData>());
        group->Name = name;
        return group;
    }

    // The place is relative to Ankara, as CameraOffset measures it: a scene at x = -40 gives an
    // offset of -40.
    ScenePtr Add(const GroupPtr& group, const QString& name, Vector2 place, int boxes)
    {
        const ScenePtr scene =
            group->Scenes.emplace_back(ToSceneData({MakeMarker(MarkerType::Point, {place})}, name, 0));
        // Numbers run through all groups, so no two scenes of the presentation share one.
        scene->Id = ++m_lastId;
        for (int box = 0; box < boxes; ++box)
            scene->Medias.push_back(MakeBox(MediaType::Picture, {ImportPicture(Qt::darkCyan)}));
        return scene;
    }

    // The half second after the flight leaves time for what appears on arrival. A failed assertion
    // here returns from this method only, not from the test that called it.
    static void Arrive()
    {
        ASSERT_TRUE(StepUntil([] { return !PresentCamera::Instance()->IsFlying(); }));
        StepSeconds(0.5);
    }

    // How far east of Ankara the camera is, rounded so that a small remainder of the flight does
    // not matter.
    static double CameraOffset()
    {
        return std::round(PresentCamera::Instance()->Camera.Position.x - Ankara.x);
    }

    PresentPtr m_present = OpenPresentation(false);
    // Taken from m_present, which therefore has to be declared before it.
    GroupPtr m_top = m_present->RootGroup->Groups.front();
    int m_lastId = 0;
    ScenePtr m_a;
    ScenePtr m_b;
};

TEST_F(Presenter, StepsThroughScenesAndBoxesInBothDirections)
{
    const PresenterWindow window;
    window.WaitFor("Tour");
    window.WaitFor("<b>Ayşe</b>");
    window.Screenshot("presenter-start");

    // The first press leads to a step with no scene. Then come the scene, its boxes one by one and
    // the next scene; "hidden" is passed over, and at the end a further press changes nothing.
    EXPECT_EQ(Walk(window, Qt::Key_Right, 8), "- a a#1 a#2 b direct#1 direct direct");
    // Backwards, a scene is shown first and its boxes then open from the last to the first.
    EXPECT_EQ(Walk(window, Qt::Key_PageUp, 6), "b a a#2 a#1 a a");
    // Against the direction of arrival, a scene's boxes stay closed.
    EXPECT_EQ(Walk(window, Qt::Key_Right, 1), "b");
    EXPECT_EQ(Walk(window, Qt::Key_Left, 1), "a");
    EXPECT_EQ(Walk(window, Qt::Key_Right, 1), "b");
}

TEST_F(Presenter, TheBoxesOfTheOnlySceneCanBeWalkedAgainFromEitherEnd)
{
    m_top->Scenes = {m_a};
    m_top->Groups.clear();
    const PresenterWindow window;
    window.WaitFor("Tour");

    EXPECT_EQ(Walk(window, Qt::Key_Right, 6), "- a a#1 a#2 a a");
    // With no other scene to go to, a key against the direction of arrival opens the boxes again,
    // unlike above, where it leaves for the next scene.
    EXPECT_EQ(Walk(window, Qt::Key_Left, 4), "a#2 a#1 a a");
    EXPECT_EQ(Walk(window, Qt::Key_Right, 1), "a#1");
}

TEST_F(Presenter, TheNameAndTheDescriptionAppearWhenTheCameraArrives)
{
    const PresenterWindow window;
    EXPECT_TRUE(window.WaitFor(STR::StepOnHint())) << "Before the start it says how to go on.";
    window.Click("Start the presentation");
    window.WaitFor("TRANSPORT");
    EXPECT_FALSE(window.Find(STR::StepOnHint()));
    // While the camera still flies, the name of the scene is held back and the title of the start
    // is already gone.
    EXPECT_FALSE(window.Find("a") || window.Find("Harbour Authority"));
    Arrive();
    EXPECT_EQ(CameraOffset(), -40);
    window.WaitFor("a");
    window.WaitFor("FOUR STOPS");
    window.Screenshot("presenter-scene");

    // From "a" four steps pass a#1, a#2 and b and end at direct#1.
    Walk(window, Qt::Key_Right, 4);
    // The groups on the way to the scene, without the root.
    window.WaitFor("TRANSPORT  ›  RAIL  ›  YARDS");
    Arrive();
    EXPECT_EQ(CameraOffset(), 0);
    // The last scene has no description, so the one from "a" must fade and not stay.
    EXPECT_TRUE(StepUntil([&] { return !window.Find("FOUR STOPS"); }));
    window.Screenshot("presenter-media");
}

TEST_F(Presenter, SelectionModeAppliesItsChoiceByKeyAndGivesItUpByButton)
{
    const PresenterWindow window;
    window.Click("Start the presentation");
    Arrive();

    window.Press(Qt::Key_N);
    window.Press(Qt::Key_N);
    EXPECT_TRUE(NavigationPanel::SelectionMode) << "The key is ignored while the panel slides.";
    // In this mode the arrows move from scene to scene and pass over the boxes.
    EXPECT_EQ(Walk(window, Qt::Key_Right, 2), "b direct");
    StepSeconds(1);
    window.WaitFor("YARDS");
    window.Screenshot("presenter-navigation");
    // The choice is already at "direct", but the camera stays at "a" until the choice is applied.
    EXPECT_EQ(CameraOffset(), -40);
    // The button gives the choice up: the play is back at "a", and no flight begins.
    window.Click("Groups and scenes");
    EXPECT_EQ(PlayPosition(), "a");
    EXPECT_FALSE(NavigationPanel::SelectionMode || PresentCamera::Instance()->IsFlying());

    StepSeconds(1);
    window.Press(Qt::Key_N);
    // The panel has to stop sliding first, or the second press of N would be ignored and the
    // choice not applied.
    StepSeconds(1);
    window.Click("b");
    window.Press(Qt::Key_N);
    Arrive();
    EXPECT_EQ(CameraOffset(), 40);
    EXPECT_FALSE(NavigationPanel::SelectionMode);
}

TEST_F(Presenter, SelectionModeEndsAlsoWhenNoSceneWasOnShow)
{
    const PresenterWindow window;
    // One step from the start leaves no scene on show, and the mode has to work from there as
    // well.
    window.Press(Qt::Key_Right);
    window.Press(Qt::Key_N);
    StepSeconds(1);
    window.Press(Qt::Key_Right);
    window.Press(Qt::Key_N);
    Arrive();
    EXPECT_EQ(CameraOffset(), -40);
}

TEST_F(Presenter, TheKeyThatEndsABreakDoesNothingElse)
{
    const PresenterWindow window;
    window.Click("Start the presentation");
    // The break ends by its own key and by one that otherwise steps on. If Right also did its
    // usual work, the position would no longer be "a".
    for (const Qt::Key key : {Qt::Key_B, Qt::Key_Right}) {
        window.Press(Qt::Key_B);
        StepSeconds(0.2);
        ASSERT_TRUE(window.Find("Break"));
        window.Press(key);
        EXPECT_FALSE(window.Find("Break"));
    }
    EXPECT_EQ(PlayPosition(), "a");
}

TEST_F(Presenter, OnlyTwoQuickEscapesLeave)
{
    const PresenterWindow window;
    // Two presses 0.3 seconds apart do not count as a pair, and 0.1 seconds do. The check at the
    // head of the second round shows that the first did not leave.
    for (const double gapSeconds : {0.3, 0.1}) {
        EXPECT_TRUE(Static::ActivePresent);
        window.Press(Qt::Key_Escape);
        StepSeconds(gapSeconds);
        window.Press(Qt::Key_Escape);
        // Keeps the last press of one round from making a pair with the first press of the next.
        StepSeconds(0.3);
    }
    EXPECT_EQ(ScreenManager::ActiveScreen(), STR::SceneHome());
}

// A video whose data a slow disk or a hung network folder holds back held the window with it.
TEST_F(Presenter, StepsAwayFromAVideoThatStillLoadsAtOnceAndLeavesAtOnce)
{
    // Goes between the two pictures, so the video is a#2 and the second picture becomes a#3.
    m_a->Medias.insert(m_a->Medias.begin() + 1, MakeBox(MediaType::Video, {ImportVideo()}));
    // Declared before the window and so destroyed after it: the video is still held back when the
    // window closes.
    HeldVideoLoading loading;
    auto window = std::make_unique<PresenterWindow>();
    window->WaitFor("Tour");
    ASSERT_EQ(Walk(*window, Qt::Key_Right, 4), "- a a#1 a#2");
    // Away from the video, and onto it again from the other side.
    for (const auto& [away, back, position] :
         {std::tuple{Qt::Key_Right, Qt::Key_Left, "a#3"}, {Qt::Key_Left, Qt::Key_Right, "a#1"}}) {
        StepSeconds(1);
        const qint64 budget = window->StepBudgetMilliseconds();
        // Measures until the new picture is drawn, not just until the key was handled, so a render
        // that waits for the video counts too.
        ASSERT_LT(window->MillisecondsUntilDrawn([&] { window->Press(away); }), budget)
            << "onto " << position;
        EXPECT_EQ(PlayPosition(), position);
        StepSeconds(1);
        // Back onto the video, which leaves both rounds starting from the same place.
        window->Press(back);
        EXPECT_EQ(PlayPosition(), "a#2");
    }
    StepSeconds(1);
    QElapsedTimer closing;
    closing.start();
    // Closes the window while the video is on show and still loading.
    window.reset();
    EXPECT_LT(closing.elapsed(), 100) << "closing the presenter";
}

TEST_F(Presenter, APreviewStartsAtTheEditorsSceneAndReturnsToTheOneOnShow)
{
    m_present->RootGroup->LinkChildren();
    SceneListView::SetActiveScene(m_a);
    // Added before the window is made, since it is meant for the presenter's start.
    Static::RunOnPresenterStart.Add([&] { Static::OnPreviewStart.Raise(m_a, m_top); });
    const PresenterWindow window;
    window.WaitFor("Back to the editor");
    // A preview begins on the scene itself, without the empty first step of a normal start.
    EXPECT_EQ(Walk(window, Qt::Key_Right, 3), "a#1 a#2 b");

    // One Escape is enough to leave a preview.
    window.Press(Qt::Key_Escape);
    EXPECT_EQ(ScreenManager::ActiveScreen(), STR::SceneEditor());
    // Emptied so that the scene found below can only come from what the presenter left for the
    // editor's start.
    SceneListView::SetActiveScene(nullptr);
    Static::RunOnEditorStart.RunOnce();
    EXPECT_EQ(SceneListView::ActiveScene(), m_b);
}

TEST_F(Presenter, TheWheelAndASwipeWithEscapeResizeTheMarkers)
{
    const PresenterWindow window;
    const float before = OtomatikBoyut::UserMarkerScaleRatio();
    window.Scroll({640, 300}, 1);
    // One notch of the wheel makes the markers larger by three tenths.
    EXPECT_FLOAT_EQ(OtomatikBoyut::UserMarkerScaleRatio(), before * 1.3f);

    const auto swipeLeftwards = [&] {
        // Made once and kept, so both swipes come from the same touch screen.
        static QPointingDevice* const screen = QTest::createTouchDevice();
        QTest::touchEvent(window.Window(), screen).press(0, {900, 300});
        StepFrames(2);
        QTest::touchEvent(window.Window(), screen).release(0, {400, 320});
        StepFrames(2);
    };
    // Without Escape a swipe changes nothing; if this one counted too, the factor 0.7 would apply
    // twice.
    swipeLeftwards();
    // Pressed without a release, so the key is still held during the swipe that follows.
    QTest::keyPress(window.Window(), Qt::Key_Escape);
    swipeLeftwards();
    EXPECT_FLOAT_EQ(OtomatikBoyut::UserMarkerScaleRatio(), before * 1.3f * 0.7f);
}

TEST_F(Presenter, ASwipeThatIsTooSlowOrTooShortLeavesTheMarkers)
{
    const PresenterWindow window;
    // Held down for all three swipes, so only their time and length decide.
    QTest::keyPress(window.Window(), Qt::Key_Escape);
    const float before = OtomatikBoyut::UserMarkerScaleRatio();
    const auto swipe = [&](QPoint to, double seconds) {
        static QPointingDevice* const screen = QTest::createTouchDevice();
        QTest::touchEvent(window.Window(), screen).press(0, {900, 300});
        StepSeconds(seconds);
        QTest::touchEvent(window.Window(), screen).release(0, to);
        StepFrames(2);
        return OtomatikBoyut::UserMarkerScaleRatio();
    };
    // The window is 1280 wide: 200 pixels are less than a fifth of it, 500 are more.
    EXPECT_FLOAT_EQ(swipe({400, 300}, 0.6), before) << "too slow";
    EXPECT_FLOAT_EQ(swipe({700, 300}, 0.1), before) << "too short";
    EXPECT_FLOAT_EQ(swipe({400, 300}, 0.4), before * 0.7f) << "quick and long enough";
}

TEST_F(Presenter, AnimationsStartAfterTheirDelayAndEndWithTheScene)
{
    m_a->Medias.clear();
    // The boxes are removed above, so a single press of Right leads on to "b".
    m_a->ExtraData = {.AnimationType = SceneAnimationType::Cloud, .AnimationSpeed = 20, .AnimationDelay = 3};
    m_b->ExtraData = {.AnimationType = SceneAnimationType::Cloud, .AnimationSpeed = 0};
    const PresenterWindow window;
    SceneAnimationController& animations = *PresenterUIController::Instance()->Animations();
    // Several pairs may stand for one type: with these two added, three animations are expected
    // for a Cloud scene.
    animations.Pairs.push_back({SceneAnimationType::Cloud, [] { return new BirdSceneAnimation; }});
    animations.Pairs.push_back({SceneAnimationType::Cloud, [] { return new PlaneSceneAnimation; }});

    window.Click("Start the presentation");
    Arrive();
    // With the half second in Arrive this makes 2.5 seconds since the flight ended, short of the
    // delay of 3. The next wait brings it to 4.
    StepSeconds(2);
    EXPECT_EQ(animations.Shown()->Count(), 0);
    StepSeconds(1.5);
    ASSERT_EQ(animations.Shown()->Count(), 3);
    EXPECT_GT(animations.Shown()->At(0)->Position.x(), 0);
    window.Screenshot("presenter-animations");

    window.Press(Qt::Key_Right);
    Arrive();
    // Still three and not six: those of "a" have ended with their scene.
    ASSERT_EQ(animations.Shown()->Count(), 3);
    EXPECT_EQ(animations.Shown()->At(0)->Position.x(), -450)
        << "Without a speed the cloud stays at its start.";
}

TEST_F(Presenter, AnEmptyPresentationSaysSoAndFullScreenModeHidesTheButtons)
{
    m_present->RootGroup->Groups.clear();
    UserSettings::SetSelectedPresentMode(PresentMode::FULL_SCREEN);
    const PresenterWindow window;
    window.WaitFor("There is no scene to play");
    // The keys have nowhere to go, and the play stays without a scene.
    EXPECT_EQ(Walk(window, Qt::Key_Right, 2), "- -");
    EXPECT_FALSE(window.Find("Start the presentation") || window.Find("Close the presentation"));
    // The pointer near the upper right corner brings the hidden button back.
    window.MoveTo({1200, 20});
    window.WaitFor("Close the presentation");
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
