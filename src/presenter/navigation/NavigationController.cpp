#include "presenter/navigation/NavigationController.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "model/Records.h"

namespace Dravik::VelantoConnect {

NavigationController::NavigationController(const GroupListView& sequence, Action firstStep)
    : m_sequence(sequence)
    , m_firstStep(std::move(firstStep))
{
    Static::OnPreviewStart.Attach(this, &NavigationController::StartPreview);
}

void NavigationController::Start()
{
    EventManager::OnSceneChanged.Attach(this, [this] {
        if (SceneListView::ActiveScene())
            OnPlayed();
    });
    m_hasScenes = !m_sequence.SceneSequence().empty();
    m_hasIntro = Static::ActivePresent && IsValid(Static::ActivePresent->Intro);
    emit changed();
}

void NavigationController::play()
{
    if (m_playedOnce)
        return;
    OnPlayed();
    Invoke(m_firstStep);
}

void NavigationController::OnPlayed()
{
    if (std::exchange(m_playedOnce, true))
        return;
    emit changed();
    EventManager::OnPresenterPlay.Raise();
}

void NavigationController::StartPreview(ScenePtr scene, GroupPtr group)
{
    m_previewMode = true;
    emit changed();
    if (!scene)
        return;

    // Both are still active from the editor, and only a change tells this screen's modules of them.
    SceneListView::SetActiveScene(nullptr);
    GroupListView::SetActiveGroup(nullptr);
    OnPlayed();
    SceneListView::SetActiveScene(std::move(scene));
    if (group)
        GroupListView::SetActiveGroup(std::move(group));
}

} // namespace Dravik::VelantoConnect
