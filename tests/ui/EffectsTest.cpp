/*
 * Plays the visual effects in a test window and samples position, colour, opacity and text after
 * stepped amounts of time. Some effects start on the scene-changed event, others when the item
 * they sit in becomes visible. The checks compare against values partway through a run, so the
 * steps of time before them matter as much as the expected numbers, and small tolerances allow for
 * the length of a frame.
 */
#include "core/state/EventManager.h"
#include "support/ui/DialogWindow.h"
#include "ui/effects/AnimationBehaviour.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

TEST(Effects, AMovePlaysOnceAxisByAxisUntilItIsReset)
{
    DialogWindow window(R"(Item { objectName: "mover"; width: 9; height: 9
        MoveUIXYAnimation { moveY: true; end: Qt.point(100, 50); animationTime: 1 } })");
    QQuickItem* item = window.WaitFor("mover");
    auto* animation = item->findChild<AnimationBehaviour*>();
    EventManager::OnSceneChanged.Raise();
    // Each axis takes a second and x goes first. At 0.9 seconds x is past 90 of its 100 while y
    // has not moved.
    StepSeconds(0.9);
    EXPECT_GT(item->x(), 90);
    EXPECT_EQ(item->y(), 0);
    // A start during a run is turned down with a log entry, and the move in progress goes on
    // undisturbed.
    animation->RunAnimation();
    EXPECT_TRUE(LogContains("already playing"));
    // Now 2.1 seconds in all, just past the two that both axes need.
    StepSeconds(1.2);
    EXPECT_EQ(item->position(), QPointF(100, 50));

    animation->ResetAnimation();
    EventManager::OnSceneChanged.Raise();
    StepSeconds(0.5);
    // A new run would have carried x well away from 0 by now, so the scene change did not set it
    // off again.
    EXPECT_EQ(item->position(), QPointF(0, 0));
}

TEST(Effects, SelfRunningOnesStartWhenTheirItemIsShown)
{
    DialogWindow window(R"(
        property alias host: host
        property alias dissolve: dissolver.value
        property alias pulse: pulse.color
        property alias glow: cycle.emission
        BodyText { id: host; visible: false; transform: Rotate { item: host }
            FadeInImage {}
            Dissolver { id: dissolver; type: Dissolver.Decrease }
            ImageColorAnimator { id: pulse; colors: ["red", "blue"]; time: 0.45 }
            RenkAnimasyonu { id: cycle; colors: ["white"]; brightness: [0, 1]; speed: 0.5 }
            TextOptionTextAnimation { finalText: "Typed"; playAfterSeconds: true; timer: 0.2 } })");
    auto* host = window.Root()->property("host").value<QQuickItem*>();
    StepSeconds(1);
    // The colour moves only in the effects' bursts, the first of which passed while it was hidden.
    EXPECT_GT(window.Root()->property("pulse").value<QColor>().redF(), 0.95);
    // The effects count from here, not from the second spent hidden.
    host->setVisible(true);
    StepSeconds(1);
    EXPECT_NEAR(host->opacity(), 0.7, 0.001);
    EXPECT_EQ(host->property("text").toString(), "Typed");
    EXPECT_NEAR(window.Root()->property("dissolve").toDouble(), 0.5, 0.03);
    EXPECT_GT(window.Root()->property("pulse").value<QColor>().blueF(), 0.95);
    // White at a brightness that rises from 0 to 1 at 0.5 a second is half bright after one
    // second.
    EXPECT_NEAR(window.Root()->property("glow").value<QColor>().redF(), 0.5, 0.03);
}

TEST(Effects, TheMarqueeScrollsOnlyATitleThatDoesNotFit)
{
    DialogWindow window(R"(RichTextMovable { objectName: "marquee"; width: 200; text: "Short" })");
    QQuickItem* marquee = window.WaitFor("marquee");
    const QQuickItem* label = marquee->childItems().first();
    StepSeconds(1);
    // A title that fits stays centred: the middle of the 200 wide item is 100.
    EXPECT_NEAR(label->x() + label->width() / 2, 100, 1);

    const QString title(30, 'W');
    marquee->setProperty("text", title);
    StepSeconds(1);
    // A title that is too wide is doubled, with seven spaces between, so the second copy follows
    // the first into view as it scrolls left.
    EXPECT_EQ(label->property("text").toString(), title + QString(7, ' ') + title);
    EXPECT_NEAR(label->x(), -20, 1);
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
