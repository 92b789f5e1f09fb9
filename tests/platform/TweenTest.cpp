/*
 * Checks tweens by stepping the frame loop through chosen times and comparing the moved numbers.
 * The fixture's tweens are linear, so each expected value follows from the time passed, and they
 * belong to an owner that a test can destroy. Easing and curves are computed directly, without a
 * frame.
 */
#include "platform/motion/Tween.h"
#include "platform/loop/FrameLoop.h"
#include "support/TestEnvironment.h"

namespace Dravik::VelantoConnect::Testing {
namespace {

class Tweens : public testing::Test
{
protected:
    // The setter holds a reference to the value, which therefore has to outlive the tween.
    Tween Move(double& value, double to, double seconds)
    {
        return Tween::To(m_owner.get(), value, to, seconds, [&value](double now) { value = now; })
            .SetEase(Ease::Linear);
    }

    std::unique_ptr<QObject> m_owner = std::make_unique<QObject>();
    double m_x = 0;
    double m_y = 0;
};

TEST_F(Tweens, ASequencePlaysItsPartsInTurnAndCompletesOnce)
{
    QString trace;
    Tween sequence = Tween::Sequence(m_owner.get());
    // The interval fills the first second; x then moves during the second one, and y, joined to
    // it, from 1 to 3.
    sequence.AppendInterval(1).Append(Move(m_x, 10, 1)).Join(Move(m_y, 10, 2));
    sequence.AppendCallback([&] { trace += "c"; }).OnComplete([&] { trace += "!"; });

    // Half a second into both moves: x is at 10 * 0.5 = 5, y at 10 * 0.25 = 2.5.
    FrameLoop::Step(1.5);
    EXPECT_EQ(std::pair(m_x, m_y), std::pair(5.0, 2.5));
    FrameLoop::Step(5);
    // A step after the end must not call the callbacks again.
    FrameLoop::Step(5);
    EXPECT_EQ(std::pair(m_x, m_y), std::pair(10.0, 10.0));
    EXPECT_EQ(trace, "c!");
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(Tweens, AYoyoComesBackAndEndsWithItsOwner)
{
    Move(m_x, 8, 1).SetDelay(1).SetLoops(Tween::Forever, LoopType::Yoyo);
    Tween::Sequence(m_owner.get()).Append(Move(m_y, 8, 1)).SetLoops(2, LoopType::Yoyo);
    // After its delay x is a quarter of the way, at 2. Meanwhile y has been to 8 and is a quarter
    // of the way back, at 6.
    FrameLoop::Step(1.25);
    EXPECT_EQ(std::pair(m_x, m_y), std::pair(2.0, 6.0));
    FrameLoop::Step(1);
    // Now x is a quarter into its way back, and y has finished both loops at its start.
    EXPECT_EQ(std::pair(m_x, m_y), std::pair(6.0, 0.0));
    m_owner.reset();
    FrameLoop::Step(0.5);
    EXPECT_EQ(m_x, 6);
}

TEST_F(Tweens, ACallbackThatKillsTheSequenceStopsWhatFollows)
{
    Tween sequence = Tween::Sequence(m_owner.get());
    sequence.AppendCallback([&] { sequence.Kill(); }).Append(Move(m_x, 1, 1));
    // The step is long enough for the whole move, so x stays at 0 only if the kill takes effect
    // within it.
    FrameLoop::Step(2);
    EXPECT_EQ(m_x, 0);
}

TEST(Ease, StoredNumbersNameTheirCurves)
{
    // For example, 5 gives the square of 0.25 and 8 its cube. The numbers are stored in data, so a
    // reordered enum would change saved curves.
    for (const auto& [number, atQuarter] :
         {std::pair{0, 0.4375}, {1, 0.25}, {5, 0.0625}, {8, 0.015625}, {30, 0.47265625}, {37, 0.4375}})
        EXPECT_NEAR(Eased(static_cast<Ease>(number), 0.25), atQuarter, 1e-6) << number;
}

TEST(AnimationCurve, FollowsTangentsBetweenKeysAndHoldsOutside)
{
    const auto soft = AnimationCurve::EaseInOut(1, 10, 3, 20);
    // A quarter of the way from 1 to 3, the smooth curve is at 3/16 - 2/64 = 0.15625, and 10 + 10
    // * 0.15625 = 11.5625.
    EXPECT_NEAR(soft.Evaluate(1.5), 11.5625, 1e-9);
    EXPECT_EQ(soft.Evaluate(0), 10);
    EXPECT_EQ(soft.Evaluate(9), 20);
    EXPECT_NEAR(AnimationCurve::Linear(0, 0, 2, 8).Evaluate(0.5), 2, 1e-9);
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
