/*
 * Puts scenes built in code into the viewer and checks it by pixels, poses, element counts and the
 * log. The fixture tests share one pattern: EnterScene hands over the boxes, SetOpen shows the
 * current one, and MediaList moves between them. StepFrames and StepSeconds carry the animations
 * on, so each test picks how far one has come before it looks. The last test needs no fixture and
 * drives a QML item in a window of its own.
 */
#include "MediaFixture.h"
#include "core/settings/UserSettings.h"

namespace Dravik::VelantoConnect {

using namespace Testing;
using MediaViewer = MediaFixture;

TEST_F(MediaViewer, StepsThroughAllFiveTypesBothWaysAlsoFasterThanItsAnimations)
{
    const auto chart =
        R"({"ChartType": 1, "ChartPieces": [{"Value": 1, "Color": {"r": 1, "g": 0, "b": 1, "a": 1}}]})";
    const auto card = R"({"BackgroundColor": {"r": 0, "g": 1, "b": 1, "a": 1}})";
    const ScenePtr scene = EnterScene({
        MakeBox(MediaType::Picture, {Picture(Qt::green, "İzmit limanı")}),
        MakeBox(MediaType::ComparePicture,
                {Picture(Qt::yellow, "Before", {90, 90}), Picture(Qt::white, "After")}),
        MakeBox(MediaType::Video, {Clip("Clip")}),
        MakeBox(MediaType::Chart, {LocalFile(FileFormat::txt, chart, "Chart")}),
        MakeBox(MediaType::Text, {LocalFile(FileFormat::txt, card)}),
    });
    // In the order of the boxes above: the chart's single piece has r and b at 1, hence magenta,
    // and the card's background has g and b at 1, hence cyan.
    const QColor colors[] = {Qt::green, Qt::yellow, Qt::red, Qt::magenta, Qt::cyan};
    // The array holds one animation for each of the five boxes; a sixth box would read past its
    // end.
    for (int type = 0; const MediaBoxPtr& box : scene->Medias)
        box->Properties.AnimationType = MediaAnimationType{std::array{0, 3, 5, 6, 4}[type++]};

    viewer.SetOpen(true);
    for (int index = 0; index < 5; ++index) {
        StepSeconds(1);
        EXPECT_TRUE(Shows(colors[index], 0.3, 0.4)) << index;
        window.Screenshot("viewer-" + QString::number(index));
        // MoveNext returns false on the last box and stays there, so the rushes below start from
        // index 4.
        EXPECT_EQ(viewer.MediaList.MoveNext(), index < 4);
    }

    // Two frames are too few for an animation to end, so elements still leaving pile up; a second
    // later only the current one may be left.
    const auto rush = [&](bool (MediaList::*move)()) {
        while ((viewer.MediaList.*move)())
            StepFrames(2);
        StepSeconds(1);
        EXPECT_EQ(viewer.Elements()->Count(), 1);
        EXPECT_TRUE(Shows(colors[viewer.MediaList.Index()], 0.3, 0.4));
    };
    rush(&MediaList::MovePrevious);
    rush(&MediaList::MoveNext);
    // The forward rush comes last, so the viewer now stands four boxes away from this picture,
    // whose texture must be gone.
    EXPECT_TRUE(scene->Medias[0]->MediaDatas[0]->DataTexture.isNull());
}

TEST_F(MediaViewer, AnimationsStartAndEndWhereTheirDirectionSays)
{
    using Pose = MediaElement::Pose;
    struct Case
    {
        MediaAnimationType Type;
        double Pose::* Part;
        // Where a new element starts on a step forward, where the old one then ends, and where a
        // new one starts on a step back. LeftToRight enters at 2 and pushes the old one to -1, but
        // enters at -1 going back.
        double ForwardFrom, ForwardLeavesTo, BackwardFrom;
    };
    // Default stays last: the check after the loop needs its boxes still open.
    const Case cases[] = {
        {MediaAnimationType::LeftToRight, &Pose::ShiftX, 2, -1, -1},
        {MediaAnimationType::BottomToTop, &Pose::ShiftY, -2, 1, 1},
        {MediaAnimationType::Default, &Pose::Zoom, 0, 0, 0},
    };
    for (const Case& one : cases) {
        const MediaBoxPtr box = MakeBox(MediaType::Picture, {Picture(Qt::red)});
        box->Properties.AnimationType = one.Type;
        EnterScene({box, box});
        // Set before opening, so that the first element enters as after a step back.
        viewer.MediaList.Back = true;
        viewer.MediaList.SetIndex(0);
        viewer.SetOpen(true);
        const MediaElement* first = viewer.CurrentElement();
        EXPECT_EQ(first->CurrentPose().*one.Part, one.BackwardFrom);
        StepSeconds(1);

        viewer.MediaList.MoveNext();
        EXPECT_EQ(viewer.CurrentElement()->CurrentPose().*one.Part, one.ForwardFrom);
        // Long enough to come within 0.05 of the end, yet short enough that the leaving element
        // behind this pointer still exists.
        StepSeconds(0.45);
        EXPECT_NEAR(first->CurrentPose().*one.Part, one.ForwardLeavesTo, 0.05);
    }

    // The open boxes have type Default and so follow this setting. The second lets the previous
    // move finish; with None the old element must then be gone without a single step.
    UserSettings::SetDefaultAnimationType(MediaAnimationType::None);
    StepSeconds(1);
    viewer.MediaList.MovePrevious();
    EXPECT_EQ(viewer.Elements()->Count(), 1);
}

TEST_F(MediaViewer, FullScreenMayBeSwitchedOnBeforeThereIsAnElement)
{
    EnterScene({MakeBox(MediaType::Picture, {Picture(Qt::green)})});
    window.Press(Qt::Key_F);
    EXPECT_FALSE(viewer.IsOverlayShown());

    viewer.SetOpen(true);
    // The picture reaches the corner, so the key pressed before opening was remembered. After the
    // click the corner is black and the picture smaller.
    EXPECT_TRUE(Shows(Qt::green, 0.02, 0.02));
    window.ClickAt({640, 300});
    EXPECT_TRUE(Shows(Qt::black, 0.02, 0.02));
    EXPECT_TRUE(Shows(Qt::green));

    window.ClickAt({640, 300});
    EnterScene({});
    EXPECT_FALSE(viewer.Ready || viewer.IsOpen() || viewer.OverlayMode() || viewer.CurrentElement());
}

TEST_F(MediaViewer, GoesOnPastBoxesThatCannotBeShown)
{
    std::vector<MediaBoxPtr> boxes;
    // Types 0 to 4 exist and 5 does not. Each comes once without data and once with an empty file,
    // which puts twelve boxes before the picture.
    for (int type = 0; type <= 5; ++type) {
        boxes.push_back(MakeBox(MediaType{type}, {}));
        boxes.push_back(MakeBox(MediaType{type}, {LocalFile(FileFormat::txt, "")}));
    }
    boxes.push_back(MakeBox(MediaType::Picture, {Picture(Qt::green)}));
    EnterScene(boxes);

    viewer.SetOpen(true);
    while (viewer.MediaList.MoveNext())
        StepFrames(5);
    EXPECT_TRUE(Shows(Qt::green));
    EXPECT_TRUE(LogContains("lacks its file"));
    EXPECT_TRUE(LogContains("unknown type 5"));
    EXPECT_TRUE(LogContains("Data string yüklenemedi"));
}

TEST(MediaHolder, TakesPicturesAndFadesOutToEitherSide)
{
    TestWindow window(R"(import QtQuick
        import Velanto.Media
        MediaHolder {
            MediaPreviewViewBase { selected: true }
            Component.onCompleted: addImage().text = "Caption" })");
    window.WaitFor("Caption");

    QMetaObject::invokeMethod(window.Root(), "fadeOutLeft");
    // invokeMethod finds the function by name and its result is not looked at; a name that no
    // longer matches shows up here, as the opacity never reaches 0.
    EXPECT_TRUE(StepUntil([&] { return window.Root()->opacity() == 0 && window.Root()->x() < 0; }));
    QMetaObject::invokeMethod(window.Root(), "fadeIn");
    EXPECT_TRUE(StepUntil([&] { return window.Root()->opacity() == 1 && window.Root()->x() == 0; }));
}

} // namespace Dravik::VelantoConnect
