/*
 * Links scene changes to the media viewer and its opening and closing to the darkness value.
 */
#include "media/viewer/MediaManagerController.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "model/tree/SceneData.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double DarknessWhileOpen = 0.6;
constexpr double FadeSeconds = 0.5;

} // namespace

MediaManagerController::MediaManagerController(QObject* parent)
    : QObject(parent)
{
    EventManager::OnSceneChanged.Attach(this, &MediaManagerController::OnSceneChanged_EventHandler,
                                        SceneChangedOrder::DropOldScene);
    m_manager->OnOpen.Attach(this, [this] { FadeTo(DarknessWhileOpen); });
    m_manager->OnClose.Attach(this, [this] { FadeTo(0); });
}

void MediaManagerController::OnSceneChanged_EventHandler()
{
    // Closing before the list is emptied starts the fade back to 0 even if the old list held no
    // boxes.
    m_manager->SetOpen(false);
    if (m_manager->MediaList.MediaCount() > 0)
        m_manager->MediaList.Dispose();

    const ScenePtr& scene = SceneListView::ActiveScene();
    // Ready is set before the list is filled, because filling it raises OnInitialized and a
    // handler may read the flag.
    m_manager->Ready = scene && !scene->Medias.empty();
    if (m_manager->Ready)
        m_manager->MediaList.Initalize(scene->Medias);
}

void MediaManagerController::FadeTo(double darkness)
{
    // The old fade must stop, or two tweens would write the same value. The new one starts from
    // the present darkness, so closing at 0.3 fades from 0.3 to 0.
    m_fade.Kill();
    m_fade = Tween::To(this, m_darkness, darkness, FadeSeconds, [this](double value) {
        m_darkness = value;
        emit darknessChanged();
    });
}

} // namespace Dravik::VelantoConnect
