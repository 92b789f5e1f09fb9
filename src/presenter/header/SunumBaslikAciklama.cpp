/*
 * Shows the scene's description in upper case once the camera stops. A scene change only lowers
 * `m_shown`; the text is replaced with the next description that is not empty.
 */
#include "presenter/header/SunumBaslikAciklama.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/text/StringExtensions.h"
#include "model/Records.h"
#include "presenter/navigation/NavigationPanel.h"

namespace Dravik::VelantoConnect {

// Takes the scene already active, so a camera stop before any scene change has a description to
// show.
SunumBaslikAciklama::SunumBaslikAciklama()
    : m_scene(SceneListView::ActiveScene())
{
    EventManager::OnSceneChanged.Attach(this, &SunumBaslikAciklama::OnSceneChanged);
    EventManager::OnCameraMovementStop.Attach(this, &SunumBaslikAciklama::OnCameraMovementStop);
}

void SunumBaslikAciklama::OnSceneChanged()
{
    if (NavigationPanel::SelectionMode)
        return;
    m_scene = SceneListView::ActiveScene();
    m_shown = false;
    emit changed();
}

void SunumBaslikAciklama::OnCameraMovementStop()
{
    // No scene, or a description of nothing but spaces, keeps the card hidden.
    const QString description = m_scene ? m_scene->Description.trimmed() : QString();
    m_shown = !description.isEmpty();
    if (m_shown)
        m_text = StringExtensions::ToUpperLocal(description);
    emit changed();
}

} // namespace Dravik::VelantoConnect
