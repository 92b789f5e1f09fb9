#include "presenter/screen/SwipeController.h"

#include "presenter/screen/SunumHaritaModulu.h"

#include <QLineF>
#include <QQuickWindow>

namespace Dravik::VelantoConnect {

void SwipeController::SwipeRight()
{
    if (Input::GetKey(KeyCode::Escape))
        SunumHaritaModulu::tiklandi_eksi_gosterge_boyutu();
}

void SwipeController::SwipeLeft()
{
    if (Input::GetKey(KeyCode::Escape))
        SunumHaritaModulu::tiklandi_arti_gosterge_boyutu();
}

void SwipeController::Update()
{
    FollowFirstTouch();
    if (debugWithArrowKeys)
        ReadArrowKeys();
}

void SwipeController::FollowFirstTouch()
{
    const std::vector<TouchPoint>& touches = Input::Touches();
    if (!m_finger && !touches.empty()) {
        m_finger = touches.front();
        m_startPos = m_finger->Position;
        m_startTime = FrameLoop::Time();
    } else if (m_finger && std::ranges::count(touches, m_finger->Id, &TouchPoint::Id) == 0) {
        // The first finger is also the pointer, which is where it was lifted.
        m_finger.reset();
        EndSwipe((Input::MousePosition() - m_startPos) / Input::Window()->width(),
                 FrameLoop::Time() - m_startTime);
    }
}

/// A swipe is named for the side that it comes from, if it goes sideways.
void SwipeController::EndSwipe(QPointF movement, double seconds)
{
    if (seconds > MAX_SWIPE_TIME || QLineF({}, movement).length() < MIN_SWIPE_DISTANCE)
        return;
    if (std::abs(movement.x()) > std::abs(movement.y()))
        movement.x() > 0 ? SwipeLeft() : SwipeRight();
    else
        movement.y() < 0 ? SwipeUp() : SwipeDown();
}

void SwipeController::ReadArrowKeys()
{
    if (Input::GetKeyDown(KeyCode::DownArrow))
        SwipeDown();
    else if (Input::GetKeyDown(KeyCode::UpArrow))
        SwipeUp();
    else if (Input::GetKeyDown(KeyCode::RightArrow))
        SwipeRight();
    else if (Input::GetKeyDown(KeyCode::LeftArrow))
        SwipeLeft();
}

} // namespace Dravik::VelantoConnect
