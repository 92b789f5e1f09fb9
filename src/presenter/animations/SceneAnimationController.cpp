/*
 * Turns the active scene's animation flags into running animations. When the camera stops, each
 * matching pair is scheduled after the scene's delay, and `Begin` enters the new animation in both
 * lists. A scene change empties `m_running`, while `m_shown` keeps an animation until it has
 * vanished.
 */
#include "presenter/animations/SceneAnimationController.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"

namespace Dravik::VelantoConnect {

SceneAnimationController::SceneAnimationController()
{
    EventManager::OnCameraMovementStop.Attach(this, &SceneAnimationController::OnCameraMovementStop);
    EventManager::OnSceneChanged.Attach(this, &SceneAnimationController::OnSceneChanged);
}

void SceneAnimationController::OnCameraMovementStop()
{
    if (!SceneListView::ActiveScene())
        return;
    const SceneExtraData& wanted = SceneListView::ActiveScene()->ExtraData;
    for (const AnimationObjectPair& pair : Pairs) {
        const int flags = static_cast<int>(pair.AnimationType);
        // Every flag of the pair must be wanted: flags 3 match a pair of 1, but flags 1 do not
        // match a pair of 3.
        if ((static_cast<int>(wanted.AnimationType) & flags) == flags)
            m_delays.RunAfter(wanted.AnimationDelay, [this, pair, speed = wanted.AnimationSpeed] {
                Begin(pair.Animation(), speed);
            });
    }
}

void SceneAnimationController::Begin(SceneAnimation* animation, float speed)
{
    animation->Speed = speed;
    animation->OnAnimationCompleted.Attach(this, [this, animation] { m_shown.Remove(animation); });
    animation->OnBeginAnimation();
    animation->OnPlayAnimation();
    m_running.push_back(m_shown.Append(animation));
}

void SceneAnimationController::OnSceneChanged()
{
    // Taking the list leaves it empty at once, so no animation is ended twice.
    for (SceneAnimation* animation : std::exchange(m_running, {}))
        animation->OnEndAnimation();
}

} // namespace Dravik::VelantoConnect
