/*
 * Moves decorative pictures across the canvas along fixed routes. An animation is begun, played
 * and ended in that order; ending it takes its scale or alpha to 0 and then raises
 * `OnAnimationCompleted`. Each bird also has an endless loop that switches its wings.
 */
#include "presenter/animations/SceneAnimation.h"

#include <QRandomGenerator>

namespace Dravik::VelantoConnect {

namespace {

constexpr double VanishSeconds = 1;

Wait WaitBetween(double shortestSeconds, double longestSeconds)
{
    return WaitSeconds(shortestSeconds
                       + QRandomGenerator::global()->bounded(longestSeconds - shortestSeconds));
}

} // namespace

SceneAnimation::SceneAnimation(const QString& view, Route route)
    : Visual(view, "Presenter")
    , m_route(route)
{}

void SceneAnimation::OnPlayAnimation()
{
    // Dividing by the speed shortens the trip: the cloud's 125 seconds become 62.5 at speed 2. The
    // check keeps zero out of the division.
    if (Speed > 0)
        Tween::To(this, Position, m_route.EndPosition, m_route.Seconds / Speed,
                  [this](QPointF place) { Change(Position, place); });
}

void SceneAnimation::Vanish(double& value)
{
    // `value` is held by reference until the tween ends, so it must be a member of this object,
    // not a local.
    Tween::To(this, value, 0, VanishSeconds, [this, &value](double now) {
        Change(value, now);
    }).OnComplete([this] { OnAnimationCompleted.Raise(); });
}

CloudSceneAnimation::CloudSceneAnimation()
    : SceneAnimation("CloudView", {{-450, 460}, {2700, 340}, 125})
{}

PlaneSceneAnimation::PlaneSceneAnimation()
    : SceneAnimation("PlaneView", {{-100, 760}, {2100, 240}, 50})
{}

BirdSceneAnimation::BirdSceneAnimation()
    : SceneAnimation("BirdsView", {{-120, 420}, {2150, 300}, 40})
{}

void BirdSceneAnimation::OnBeginAnimation()
{
    SceneAnimation::OnBeginAnimation();
    for (qsizetype bird = 0; bird < m_fly.size(); ++bird)
        m_wings.Run(WingLoop(bird));
}

Task<> BirdSceneAnimation::WingLoop(qsizetype bird)
{
    while (true) {
        // The range follows the current state: 4 to 10 seconds of beating, 0.1 to 4.5 of gliding.
        co_await (m_fly[bird] ? WaitBetween(4, 10) : WaitBetween(0.1, 4.5));
        m_fly[bird] = !m_fly[bird];
        emit flyChanged();
    }
}

} // namespace Dravik::VelantoConnect
