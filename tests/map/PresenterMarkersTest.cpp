/*
 * Shows scenes of markers in a real presenter window and checks the result in two ways: by the
 * colour of grabbed pixels and by the text rows of the overlay models. A test builds markers at
 * offsets around Ankara, shows them, lets the flight end with Arrive and then steps time forward,
 * because cards, fades and pulses depend on how much of it has passed. Leaving out Arrive or a
 * step changes what is on the screen. The last test needs no fixture and watches frames and
 * resident memory instead.
 */
#include "core/scenes/SceneListView.h"
#include "core/settings/MapSettings.h"
#include "core/settings/UserSettings.h"
#include "core/state/EventManager.h"
#include "support/ResidentMemory.h"
#include "support/map/MapWindow.h"
#include "support/storage/SampleMedia.h"

#include <QTest>

#include <gmock/gmock.h>

namespace Dravik::VelantoConnect {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

/// "number|title" for each row.
std::vector<QString> TextsOf(const OverlayModel* model)
{
    std::vector<QString> texts;
    // The bar is there whenever the row has a number, even with no title after it: "12.5|" is a
    // number alone, "PORT" a title alone.
    for (const OverlayRow& row : model->Rows())
        texts.push_back(row.Look.Number.isEmpty() ? row.Look.Title : row.Look.Number + '|' + row.Look.Title);
    return texts;
}

// The tests sample {20, 20}, the middle of this square, which shows its fill and not its outline.
MarkerPtr Square(Color color, const QString& name = {})
{
    return MakeMarker(MarkerType::Polygon, {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, color, name);
}

class PresenterMarkersInWindow : public testing::Test
{
protected:
    // Going through rgb() rounds to eight bits a channel and makes the colour opaque, so that it
    // can equal a grabbed pixel exactly.
    QColor Background() const { return window.Map().Camera().BackgroundColor.ToQColor().rgb(); }

    // Members are built from top to bottom: the presentation is open before the window is made,
    // and the window is there before elements refers into it.
    PresentPtr present = OpenPresentation(false);
    PresenterMapWindow window;
    MapFactory& elements = *window.Map().Elements();
};

} // namespace

TEST_F(PresenterMarkersInWindow, EachKindIsWhereItsCoordinatesSayAndHasItsColour)
{
    const MarkerPtr path = MakeMarker(MarkerType::Path, {{-60, 40}, {-20, 40}, {-20, 10}}, Green);
    path->DynamicPath = false;
    path->PathPoints.push_back({"Stop", Ankara + Vector2{-50, 40}});
    const MarkerPtr area = Square(Blue);
    area->OutlineColor = Red;
    const MarkerPtr shape = MakeMarker(MarkerType::Point, {{-50, -20}}, Green);
    shape->IsShapeElement = true;
    shape->ShapeSize = 12;
    const MarkerPtr group = MakeMarker(MarkerType::Point, {{30, -20}, {40, -30}}, Blue);
    group->IsGroupMarker = true;
    window.Show({path, area, shape, group, MakeMarker(MarkerType::Point, {{-10, -20}}, Red),
                 MakeMarker(MarkerType::Point, {{60, 10}}, Blue, "Card")});
    window.Arrive();
    StepSeconds(2);
    window.Screenshot("presenter-markers");

    // {-40, 25} is halfway along a straight line from the path's end back to its start, so
    // background there shows that the path is left open. {20, 0} lies on the area's lower edge and
    // must have the outline's red, not the fill's blue. Both places of the group marker are
    // sampled, since one marker has to draw at each of its coordinates.
    const std::pair<Vector2, QColor> expected[] = {
        {{-30, 40}, QColor(0, 204, 0)}, {{-50, 40}, Qt::green},
        {{-40, 25}, Background()},      {{20, 0}, Qt::red},
        {{-50, -20}, Qt::green},        {{30, -20}, Qt::blue},
        {{40, -30}, Qt::blue},          {{-10, -18}, Qt::red},
        {{60, 10}, Qt::blue},
    };
    const QImage image = window.Grab();
    for (const auto& [offset, color] : expected)
        EXPECT_EQ(image.pixelColor(window.PixelOf(offset)).name(), color.name())
            << offset.x << ", " << offset.y;
    EXPECT_GT(image.pixelColor(window.PixelOf({20, 20})).blue(), 245);
}

TEST_F(PresenterMarkersInWindow, AnAreaFadesInAndPulsesUnlessItsOutlineIsHidden)
{
    // Blue has no red in it, so a fill of opacity a leaves 1 - a of the background's red, and the
    // quotient gives a back. With a background red of 0.5 and a fill of 0.8, 0.1 is left, and 1 -
    // 0.1 / 0.5 = 0.8.
    const auto alphaShown = [this] { return 1 - window.ColorAt({20, 20}).redF() / Background().redF(); };
    const MarkerPtr area = Square(Blue.WithAlpha(0.8f));
    window.Show({area});
    StepFrames();
    EXPECT_NEAR(alphaShown(), 0, 0.02);
    StepSeconds(1);
    EXPECT_NEAR(alphaShown(), 0.8, 0.02);
    // The fade-in ends at the marker's own 0.8; one second further on the pulse has brought the
    // fill down to 0.5.
    StepSeconds(1);
    EXPECT_NEAR(alphaShown(), 0.5, 0.02);

    const MarkerPtr steady = area->GetNew();
    steady->HideOutline = true;
    // Read while the old marker is still the key. Finding the same id under the new marker later
    // shows that its line was taken over and not built again.
    const int lineId = window.Map().Markers().CreatedCizgiSunum().at(area).id;
    window.Show({steady});
    StepSeconds(2);
    EXPECT_NEAR(alphaShown(), 0.8, 0.02);
    EXPECT_EQ(window.Map().Markers().CreatedCizgiSunum().at(steady).id, lineId);
}

TEST_F(PresenterMarkersInWindow, AnAreaStaysClearUntilTheCameraHasItInViewAndThenFadesIn)
{
    const auto alphaShown = [this] { return 1 - window.ColorAt({20, 20}).redF() / Background().redF(); };
    struct Case
    {
        const char* name;
        float alpha;
        bool hideOutline;
        /// A second after the camera has the area in view.
        float shown;
    };
    const Case cases[] = {
        {"pulsing", 0.8f, false, 0.8f}, {"outline hidden", 0.8f, true, 0.8f}, {"faint", 0.05f, false, 0.05f}};
    for (const auto& [name, alpha, hideOutline, shown] : cases) {
        SCOPED_TRACE(name);
        // Named apart, so that no case's area takes over the line of the one before.
        const MarkerPtr area = Square(Blue.WithAlpha(alpha), name);
        area->HideOutline = hideOutline;
        // Shown without a flight: nothing has brought the area into view yet.
        window.Map().Markers().ShowScene(*AddScene({area})->MapData);
        StepSeconds(2);
        EXPECT_NEAR(alphaShown(), 0, 0.01);

        // Raised by hand in place of a camera that arrives. The two seconds before it must not
        // count towards the fade, which starts from clear here.
        EventManager::OnCameraTargetInViewport.Raise();
        StepFrames();
        EXPECT_NEAR(alphaShown(), 0, 0.02);
        StepSeconds(0.5);
        // Halfway through, the fade may be at neither end. For a fill of 0.8 the bounds are 0.16
        // and 0.64, for the faint one 0.01 and 0.04.
        EXPECT_GT(alphaShown(), shown * 0.2);
        EXPECT_LT(alphaShown(), shown * 0.8);
        StepSeconds(0.5);
        EXPECT_NEAR(alphaShown(), shown, 0.02);
    }
}

TEST_F(PresenterMarkersInWindow, APulseOverAStillMapTakesFewerFramesThanMotion)
{
    const auto alphaShown = [this] { return 1 - window.ColorAt({20, 20}).redF() / Background().redF(); };
    window.Show({Square(Blue.WithAlpha(0.8f))});
    window.Arrive();
    // Past the fade-in of one second, so that the pulse alone is left to ask for frames.
    StepSeconds(1.5);

    int frames = 0;
    QObject::connect(window.Window(), &QQuickWindow::frameSwapped, &window.Map(), [&frames] { ++frames; });
    std::vector<double> alphas;
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames();
        // The frames are counted by a signal of the window, so the event loop needs real time
        // between the steps.
        QTest::qWait(5);
        // Samples at frames 0, 30, 60 and 90. Reading a pixel may itself draw the window, which is
        // why the limit below is 60 plus the number of samples.
        if (frame % 30 == 0)
            alphas.push_back(alphaShown());
    }
    // At most 30 frames a second, and enough for the swing to show.
    EXPECT_LE(frames, 60 + int(alphas.size()));
    EXPECT_GE(frames, 8);
    EXPECT_GT(std::ranges::max(alphas) - std::ranges::min(alphas), 0.1);
}

TEST_F(PresenterMarkersInWindow, ArrowsTravelNorthAlongADueNorthPathUntilItIsHidden)
{
    const MarkerPtr path = MakeMarker(MarkerType::Path, {{0, -40}, {0, 40}}, Blue);
    path->PathPoints.push_back({"Stop", Ankara + Vector2{0, 40}});
    window.Show({path});
    window.Arrive();

    // Climbs column 640 from y to the lower edge of the next light patch: a pixel with red above
    // 128 right over one with 128 or less. The blue of the path has no red, so such a patch is an
    // arrow. Without one it ends at 0, which the assertion below refuses.
    const auto nextArrowAbove = [this](int y) {
        const QImage image = window.Grab();
        while (y > 0 && !(image.pixelColor(640, y).red() > 128 && image.pixelColor(640, y + 1).red() <= 128))
            --y;
        return y;
    };
    const int arrow = nextArrowAbove(400);
    ASSERT_GT(arrow, 300);
    // The second search starts from the old edge. North is up, where y is smaller, so the
    // difference is the way the arrow has gone in ten frames; 0 would mean that it stands still.
    StepFrames(10);
    EXPECT_THAT(arrow - nextArrowAbove(arrow), testing::AllOf(testing::Ge(2), testing::Le(12)));

    const MarkerPtr hidden = path->GetNew();
    hidden->IsVisible = false;
    window.Show({hidden});
    window.Arrive();
    EXPECT_EQ(window.ColorAt({0, 0}), Background());
    EXPECT_THAT(TextsOf(elements.StopLabels()), IsEmpty());
}

TEST_F(PresenterMarkersInWindow, NamesBecomeCardsBadgesAndTwoPartTitles)
{
    std::vector<MarkerPtr> markers;
    // The number of markers so far sets the place: 22 apart, from -66 for the first name to 66 for
    // the seventh.
    for (const char* name : {"Port", "12,5", "-1", "3 Cranes", "3 Big Cranes", "", "7"})
        markers.push_back(MakeMarker(MarkerType::Point, {{markers.size() * 22.0f - 66, 0}}, Red, name));
    markers.back()->IsTextElement = true;
    window.Show(markers);
    window.Arrive();
    StepSeconds(2);
    window.Screenshot("presenter-cards");

    // Seven markers give five cards, as the unnamed one and the text element have none. A bare
    // number becomes a badge, its comma turned into a point. A number with one word after it is
    // split and the word keeps its case, while two words after it make an ordinary title in
    // capitals.
    EXPECT_THAT(TextsOf(elements.PointCards()),
                ElementsAre("PORT", "12.5|", "-1|", "3|Cranes", "3 BIG CRANES"));
}

TEST_F(PresenterMarkersInWindow, CardsAppearInTurnAfterTheirDelaysAndOutliveOnlyScenesThatShareThem)
{
    const MarkerPtr late = MakeMarker(MarkerType::Point, {{0, 0}}, Red, "Late");
    late->Delay = 3;
    const MarkerPtr shared = MakeMarker(MarkerType::Point, {{20, 0}}, Red, "Shared");
    window.Show({late, shared});
    // Landing alone brings no card: even the one without a delay is not there in the same moment.
    window.Arrive();
    EXPECT_THAT(TextsOf(elements.PointCards()), IsEmpty());
    StepSeconds(3);
    EXPECT_THAT(TextsOf(elements.PointCards()), ElementsAre("SHARED"));
    // The rows follow the order of the markers in the scene, not the order in which they appeared:
    // the late card comes first.
    StepSeconds(0.2);
    EXPECT_THAT(TextsOf(elements.PointCards()), ElementsAre("LATE", "SHARED"));

    const MarkerPtr pending = MakeMarker(MarkerType::Point, {{-20, 0}}, Red, "Pending");
    pending->Delay = 1;
    pending->HasSizeEffect = true;
    // The copy made by GetNew counts as the same marker, so its card stays through the change,
    // while the card of the marker that is not in the new scene goes at once.
    window.Show({shared->GetNew(), pending});
    StepFrames();
    EXPECT_THAT(TextsOf(elements.PointCards()), ElementsAre("SHARED"));

    // The scene changes while a card waits and rings grow.
    window.Arrive();
    // Shorter than the delay of 1, so the card is still due when the scene goes. The three seconds
    // after that would bring it up if its wait were not called off.
    StepSeconds(0.6);
    window.Show({});
    StepSeconds(3);
    EXPECT_THAT(TextsOf(elements.PointCards()), IsEmpty());
}

TEST_F(PresenterMarkersInWindow, AScenePassedOverInFlightAndThenDeletedLeavesNothingBehind)
{
    // One of each thing that could outlast its scene: a waiting card, growing rings, a stop label,
    // two legend rows and an area.
    const auto sceneOf = [](const QString& name) {
        const MarkerPtr card = MakeMarker(MarkerType::Point, {{0, 0}}, Red, name);
        card->Delay = 1;
        card->HasSizeEffect = true;
        const MarkerPtr path = MakeMarker(MarkerType::Path, {{-40, 0}, {40, 0}}, Blue, name + " path");
        path->PathPoints.push_back({name + " stop", Ankara + Vector2{40, 0}});
        const MarkerPtr area = Square(Green, name + " area");
        for (const MarkerPtr& marker : {path, area})
            marker->VisibleInLejant = true;
        return std::vector{card, path, area};
    };
    ScenePtr passed = window.Show(sceneOf("Passed"));
    // Sets the camera off to somewhere else, so that the second scene comes while it is still in
    // the air.
    window.Map().Rig().MoveToTarget(Vector3d(Ankara.x + 400, 300, Ankara.y), 45);
    StepFrames(5);
    ScenePtr left = window.Show(sceneOf("Left"));
    window.Arrive();
    // The card waits for its delay, the rings grow and the area pulses when the scene goes.
    StepSeconds(0.6);
    ASSERT_THAT(TextsOf(elements.Legend()), ElementsAre("LEFT PATH", "LEFT AREA"));
    ASSERT_THAT(TextsOf(elements.PointCards()), IsEmpty());
    window.Show({MakeMarker(MarkerType::Point, {{10, 10}}, Blue, "Last")});
    // Empties both scenes and lets go of them before the camera lands at the last one. A card,
    // ring or pulse that still worked for their markers would show in the three seconds that
    // follow.
    passed->MapData->MapMarkers.clear();
    left->MapData->MapMarkers.clear();
    passed.reset();
    left.reset();
    window.Arrive();
    StepSeconds(3);

    EXPECT_THAT(TextsOf(elements.PointCards()), ElementsAre("LAST"));
    EXPECT_THAT(TextsOf(elements.StopLabels()), IsEmpty());
    EXPECT_THAT(TextsOf(elements.Legend()), IsEmpty());
    EXPECT_EQ(window.ColorAt({20, 20}), Background());
}

TEST_F(PresenterMarkersInWindow, TheLegendHasOneRowForEachColour)
{
    // Five markers, two rows. Second shares the red of First, and Hidden is not visible. Unlisted
    // has the green of Group and comes before it, but must not lend the row its name.
    std::vector markers{Square(Red, "First"), Square(Red, "Second"), Square(Blue, "Hidden"),
                        Square(Green, "Unlisted"), MakeMarker(MarkerType::Point, {{}}, Green, "Group")};
    for (const MarkerPtr& marker : markers)
        marker->VisibleInLejant = marker->Name != "Unlisted";
    markers[2]->IsVisible = false;
    markers[4]->IsGroupMarker = true;

    // The second visit shows the same markers again and must not add their rows twice.
    for (int visit = 0; visit < 2; ++visit) {
        window.Show(markers);
        StepFrames();
        EXPECT_THAT(TextsOf(elements.Legend()), ElementsAre("FIRST", "GROUP"));
    }
    window.Show({});
    EXPECT_TRUE(StepUntil([this] { return !window.Find("legend"); }));
}

TEST_F(PresenterMarkersInWindow, APictureOnACardCanBeClicked)
{
    const MarkerPtr marker = MakeMarker(MarkerType::Point, {{}}, Red, "Photo");
    marker->Icon = ImportPicture(Qt::green);
    DFilePtr clicked;
    elements.OnPictureClicked.Attach(&elements, [&clicked](DFilePtr file) { clicked = file; });
    window.Show({marker});

    window.WaitFor("cardPicture");
    StepSeconds(1);
    window.Screenshot("presenter-picture");
    EXPECT_GT(window.Grab().pixelColor(window.CenterOf("cardPicture")).green(), 245);
    window.Click("cardPicture");
    EXPECT_EQ(clicked, marker->Icon);
}

TEST_F(PresenterMarkersInWindow, FixedPointsShowByPriorityZoomZoneAndScene)
{
    present->POIs = {{"Prior", true, Ankara + Vector2{0, 2}},
                     {"Near", false, Ankara},
                     {"Edge", false, Ankara + Vector2{0, 7}}};
    window.Map().Markers().DrawPOIs(present->POIs);
    EventManager::OnPresenterPlay.Raise();
    const auto shownFrom = [this](double altitude, bool sceneAllows) {
        // The flag is set after Show has returned, so it has to be read later than that, or one of
        // the two settings would have no effect.
        window.Show({})->ExtraData.POIVisibility = sceneAllows;
        window.Map().Rig().hedefe_git(Ankara.x, Ankara.y, altitude);
        window.Arrive();
        StepSeconds(0.6);
        return TextsOf(elements.FixedCards());
    };

    // Edge lies 7 north of the centre and is out of the zone even from altitude 10, where Near
    // still shows. Prior has its priority flag set and stays in all three cases.
    EXPECT_THAT(shownFrom(10, true), ElementsAre("PRIOR", "NEAR"));
    EXPECT_THAT(shownFrom(500, true), ElementsAre("PRIOR"));
    EXPECT_THAT(shownFrom(10, false), ElementsAre("PRIOR"));
}

TEST_F(PresenterMarkersInWindow, TooManyFixedPointsTakeTurns)
{
    // Places from -4 to 3.5, half a unit apart, so that all sixteen compete for the same view.
    for (int i = 0; i < 16; ++i)
        present->POIs.push_back({QString("P%1").arg(i), false, Ankara + Vector2{i * 0.5f - 4, 0}});
    window.Map().Markers().DrawPOIs(present->POIs);
    window.Map().Rig().hedefe_git(Ankara.x, Ankara.y, 10);
    window.Arrive();

    QSet<QString> seen;
    // Each look finds eight cards. All sixteen names are seen after two looks only if the second
    // eight share none with the first.
    for (const double seconds : {2.0, 4.5}) {
        StepSeconds(seconds);
        const std::vector<QString> shown = TextsOf(elements.FixedCards());
        EXPECT_EQ(shown.size(), 8);
        seen += {shown.begin(), shown.end()};
    }
    EXPECT_EQ(seen.size(), 16);
}

TEST_F(PresenterMarkersInWindow, MapIconsOfKnownCategoriesShowFromCloseBy)
{
    // The second category differs from the first only by its capital letter and is not known, so
    // the match minds the case.
    window.Map().Markers().ShowScene(
        {.MapIcons = {{"Museum", "museum", Ankara}, {"Other", "Museum", Ankara}}});
    StepFrames(10);
    EXPECT_THAT(TextsOf(window.Map().Icons()), IsEmpty());
    window.Map().Rig().JumpToTarget({Ankara.x, 5, Ankara.y});
    StepFrames(10);
    EXPECT_THAT(TextsOf(window.Map().Icons()), ElementsAre("Museum"));
}

TEST(PresenterAtRest, APulseOrASwayAloneLeavesTheMapAtRestAndWhatTheHeapHoldsFreeGoesBack)
{
    for (const bool sways : {false, true}) {
        SCOPED_TRACE(sways ? "sway" : "pulse");
        OpenPresentation(false);
        MapSettings::SetCameraRotate(sways);
        const PresenterMapWindow window;
        window.Show(sways ? std::vector<MarkerPtr>{} : std::vector{Square(Blue.WithAlpha(0.8f))});
        window.Arrive();
        StepSeconds(1.5);

        // Freed before a flight, which is motion, and then the map only pulses or sways.
        const auto kept = FreeInHoles(96);
        // The object from FreeInHoles lives to the end of the round, so a fall in memory measured
        // below cannot come from its own release.
        const double before = ResidentMegabytes();
        Vector3d higher = window.Map().Camera().Pose();
        higher.y *= 1.5;
        window.Map().Rig().MoveToTarget(higher, 0);
        while (window.Map().Rig().IsFlying()) {
            StepFrames();
            window.Grab();
        }
        int frames = 0;
        QObject::connect(window.Window(), &QQuickWindow::frameSwapped, &window.Map(),
                         [&frames] { ++frames; });
        for (int frame = 0; frame < 60; ++frame) {
            StepFrames();
            QTest::qWait(5);
        }
        // Makes sure that the pulse or sway was drawing meanwhile; a map standing still would
        // prove nothing about the memory.
        EXPECT_GE(frames, 4) << "the map went on drawing";
        EXPECT_LT(ResidentMegabytes(), before - 64);
    }
}

} // namespace Dravik::VelantoConnect
