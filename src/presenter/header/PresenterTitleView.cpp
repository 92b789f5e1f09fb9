/*
 * Builds the title for the active scene and scales the scene's name. A scene change updates the
 * groups at once and shrinks an outdated name; the new name is put in when the camera stops, and
 * then grows.
 */
#include "presenter/header/PresenterTitleView.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/StringExtensions.h"
#include "model/Records.h"
#include "presenter/navigation/NavigationPanel.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double ShrinkSeconds = 0.3;
constexpr double GrowSeconds = 0.25;

} // namespace

void PresenterTitleView::Start()
{
    EventManager::OnSceneChanged.Attach(this, &PresenterTitleView::OnSceneChanged);
    EventManager::OnCameraMovementStop.Attach(this, &PresenterTitleView::OnCameraMovementStop);
    if (Static::ActivePresent)
        m_presentationName = Static::ActivePresent->Name;
    Static::RunOnPresenterStart.RunOnce();
    OnSceneChanged();
}

void PresenterTitleView::OnSceneChanged()
{
    if (NavigationPanel::SelectionMode)
        return;
    m_activeScene = SceneListView::ActiveScene();
    m_groupTexts.clear();
    if (m_activeScene) {
        // Walks from the innermost group outwards and prepends, so a scene in B, itself in A,
        // gives A, B. The root is left out.
        for (GroupPtr group = m_activeScene->ParentGroup.lock(); group && !group->IsRoot;
             group = group->ParentGroup.lock())
            m_groupTexts.prepend(StringExtensions::ToUpperLocal(group->Name));
        // The old text stays in place while it shrinks. A scene of the same name causes no
        // shrinking.
        if (m_sceneText != m_activeScene->Name)
            ScaleSceneName(0, ShrinkSeconds);
    }
    emit changed();
}

void PresenterTitleView::OnCameraMovementStop()
{
    if (!m_activeScene)
        return;
    m_sceneText = m_activeScene->Name;
    emit changed();
    ScaleSceneName(1, GrowSeconds);
}

void PresenterTitleView::ScaleSceneName(double scale, double seconds)
{
    // Two live tweens would both write the scale. The new one starts from the current value, so a
    // name caught at 0.4 grows on from there.
    m_scaling.Kill();
    m_scaling = Tween::To(this, m_sceneScale, scale, seconds, [this](double value) {
        m_sceneScale = value;
        emit sceneScaleChanged();
    });
}

} // namespace Dravik::VelantoConnect
