#include "presenter/screen/PlayStepper.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "model/Records.h"

namespace Dravik::VelantoConnect {

namespace {

/// A scene with nothing to see on the map.
bool IsDirectMediaScene(const ScenePtr& scene)
{
    return scene && scene->MapData->MapMarkers.empty() && scene->MapData->ForcedCamera.IsZero()
           && !scene->Medias.empty();
}

} // namespace

PlayStepper::PlayStepper(GroupListView& sequence, MediaManager& viewer)
    : m_sequence(sequence)
    , m_viewer(viewer)
{
    EventManager::OnSceneChanged.Attach(this, [this] { m_showed = false; });
}

void PlayStepper::Step(bool forward)
{
    if (m_viewer.IsOpen()) {
        if (forward ? m_viewer.MediaList.MoveNext() : m_viewer.MediaList.MovePrevious())
            return;
        m_viewer.MediaList.Dispose();
        m_showed = true;
        m_showedForward = forward;
    }
    if (m_showed && IsAtEnd(forward)) {
        // The only scene cannot be left: turning back walks its boxes again from the end they were left at.
        if (m_showedForward != forward && IsAtEnd(!forward))
            OpenAgain(forward);
        return;
    }
    if (m_showed || !m_viewer.Ready)
        return ChangeScene(forward);

    bool& arrivedThisWay = forward ? m_goesFromRight : m_goesFromLeft;
    if (arrivedThisWay)
        return OpenViewer(forward);
    arrivedThisWay = !IsAtEnd(forward);
    m_sequence.ChangeScene(forward);
}

bool PlayStepper::IsAtEnd(bool forward) const
{
    return GroupListView::CurrentSceneIndex() == (forward ? std::ssize(m_sequence.SceneSequence()) - 1 : 0);
}

void PlayStepper::ChangeScene(bool forward)
{
    const ScenePtr before = SceneListView::ActiveScene();
    m_sequence.ChangeScene(forward);
    if (SceneListView::ActiveScene() == before)
        return;
    m_goesFromRight = forward;
    m_goesFromLeft = !forward;
    if (IsDirectMediaScene(SceneListView::ActiveScene()))
        OpenViewer(forward);
}

void PlayStepper::OpenAgain(bool atFirstBox)
{
    m_showed = false;
    m_viewer.MediaList.Initalize(SceneListView::ActiveScene()->Medias);
    OpenViewer(atFirstBox);
}

void PlayStepper::OpenViewer(bool atFirstBox)
{
    m_viewer.MediaList.Back = !atFirstBox;
    m_viewer.MediaList.SetIndex(atFirstBox ? 0 : m_viewer.MediaList.MediaCount() - 1);
    m_viewer.SetOpen(true);
}

} // namespace Dravik::VelantoConnect
