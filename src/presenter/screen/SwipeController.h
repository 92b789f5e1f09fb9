#pragma once

#include "platform/input/Input.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// Recognises swipes. While Escape is held, those to the side change the size of the markers.
class SwipeController : public Behaviour, public Single::SingletonBase<SwipeController>
{
public:
    /// In seconds, and in window widths.
    static constexpr double MAX_SWIPE_TIME = 0.5;
    static constexpr double MIN_SWIPE_DISTANCE = 0.2;

    /// The arrow keys count as swipes.
    bool debugWithArrowKeys = true;
    Event<> OnSwipeUp;
    Event<> OnSwipeDown;

    static void SwipeRight();
    static void SwipeLeft();
    void SwipeUp() { OnSwipeUp.Raise(); }
    void SwipeDown() { OnSwipeDown.Raise(); }

private:
    void Update() override;
    void FollowFirstTouch();
    void EndSwipe(QPointF movement, double seconds);
    void ReadArrowKeys();

    /// The finger that is being followed, as it was last seen.
    std::optional<TouchPoint> m_finger;
    QPointF m_startPos;
    double m_startTime = 0;
};

} // namespace Dravik::VelantoConnect
