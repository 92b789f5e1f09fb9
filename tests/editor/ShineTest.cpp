/*
 * Steps the frame loop to a known point of a burst and checks that a Shine item's progress is 0
 * while hidden and equals EffectBursts::Sweep() while shown.
 */
#include "platform/loop/FrameLoop.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"
#include "ui/effects/EffectBursts.h"

#include <cmath>

namespace Dravik::VelantoConnect::Testing {

namespace {

TEST(Shine, HiddenItHoldsStillAndShownMidBurstItSweepsFromWhereTheBurstIs)
{
    TestWindow window(R"(
        import QtQuick
        import Velanto.Editor
        Item {
            property alias shine: shine
            Shine { id: shine; width: 120; height: 30; visible: false }
        })");
    auto* shine = window.Root()->property("shine").value<QQuickItem*>();
    const auto progress = [shine] { return shine->property("progress").toDouble(); };

    // A third of the way into the next burst.
    const double intoPeriod = std::fmod(FrameLoop::Time(), EffectBursts::PeriodSeconds);
    // Skips the rest of the current period first, so the burst is a third done wherever the clock
    // stood before.
    StepSeconds(EffectBursts::PeriodSeconds - intoPeriod + EffectBursts::BurstSeconds / 3);
    ASSERT_GT(EffectBursts::Sweep(), 0.1);
    ASSERT_LT(EffectBursts::Sweep(), 0.6);
    EXPECT_EQ(progress(), 0);

    shine->setVisible(true);
    // No frame is stepped after setVisible, so showing the item has to set progress at once, not
    // on the next frame.
    EXPECT_EQ(progress(), EffectBursts::Sweep());
    const double shown = progress();
    StepFrames(6);
    EXPECT_GT(progress(), shown);
    EXPECT_EQ(progress(), EffectBursts::Sweep());

    shine->setVisible(false);
    StepFrames(6);
    EXPECT_EQ(progress(), 0);
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
