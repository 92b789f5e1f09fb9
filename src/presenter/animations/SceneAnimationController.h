#pragma once

#include "model/Records.h"
#include "presenter/animations/SceneAnimation.h"
#include "ui/models/ObjectListModel.h"

namespace Dravik::VelantoConnect {

/// Which flags of a scene call for which animation.
struct AnimationObjectPair
{
    SceneAnimationType AnimationType;
    std::function<SceneAnimation*()> Animation;
};

/// Starts the active scene's animations after the camera has arrived, and ends them with the scene.
class SceneAnimationController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the presenter screen")
    /// The running ones, and those that are still vanishing.
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* shown READ Shown CONSTANT)

public:
    SceneAnimationController();

    ObjectList<SceneAnimation>* Shown() { return &m_shown; }

    std::vector<AnimationObjectPair> Pairs{
        {SceneAnimationType::Cloud, [] { return new CloudSceneAnimation; }}};

private:
    void OnCameraMovementStop();
    void OnSceneChanged();
    void Begin(SceneAnimation* animation, float speed);

    ObjectList<SceneAnimation> m_shown;
    std::vector<SceneAnimation*> m_running;
    TaskOwner m_delays;
};

} // namespace Dravik::VelantoConnect
