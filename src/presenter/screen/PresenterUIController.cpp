#include "presenter/screen/PresenterUIController.h"

#include "core/settings/GraphicSettings.h"
#include "core/settings/KeyboardSettings.h"
#include "core/settings/UserSettings.h"
#include "core/state/Static.h"
#include "media/video/VideoPlayerManager.h"
#include "platform/input/Input.h"
#include "storage/files/MediaLoading.h"
#include "ui/dialogs/RayBlocker.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

PresenterUIController::PresenterUIController(QObject* parent)
    : Behaviour(parent)
{
    FollowSettings();
}

void PresenterUIController::SetMap(PresenterMapView* map)
{
    m_map = map;
    if (map)
        map->Elements()->OnPictureClicked.Attach(this, VideoPlayerManager::ShowImage);
}

void PresenterUIController::Update()
{
    FollowSettings();
    // The presentation is closed a moment before this screen is.
    if (!Static::ActivePresent || m_break.CloseOnAnyKey())
        return;
    if (RayBlocker::Count() == 0 && !DProgress::InProgress() && !Input::IsTextFieldFocused()
        && !VideoPlayerManager::IsPlaying())
        ReadKeys();
}

void PresenterUIController::ReadKeys()
{
    const bool leavesPreview = m_starter.IsPreview() && Input::GetKeyDown(KeyCode::Escape);
    if (leavesPreview || (Input::GetKey(KeyCode::F10) && Input::GetKeyDown(KeyCode::F11)))
        backToEditor();
    else if (KeyboardSettings::GetKeyDown(Keys::Break))
        m_break.Open();
    else if (!m_starter.HasStarted())
        ReadKeysBeforeStart();
    else if (KeyboardSettings::GetKeyDown(Keys::Left))
        movePrevious();
    else if (KeyboardSettings::GetKeyDown(Keys::Right))
        moveNext();
    else if (KeyboardSettings::GetKeyDown(Keys::Navigation) && !m_media.Manager()->IsOpen())
        m_panel.ToggleSelection();
}

void PresenterUIController::ReadKeysBeforeStart()
{
    if (Input::GetKeyDown(KeyCode::PageDown) || Input::GetKeyDown(KeyCode::RightArrow))
        m_starter.OnPlayed();
    else if (KeyboardSettings::GetKeyDown(Keys::VideoPlayPause))
        playIntro();
}

void PresenterUIController::FollowSettings()
{
    const std::pair now{UserSettings::SelectedPresentMode() == PresentMode::FULL_SCREEN,
                        GraphicSettings::RunsPostProcessing()};
    if (now == std::pair{m_fullScreenMode, m_postProcessing})
        return;
    std::tie(m_fullScreenMode, m_postProcessing) = now;
    emit settingsChanged();
}

void PresenterUIController::Step(bool forward)
{
    if (!m_starter.HasStarted() || !Static::ActivePresent)
        return;
    if (NavigationPanel::SelectionMode)
        m_panel.Groups.ChangeScene(forward);
    else
        m_stepper.Step(forward);
}

void PresenterUIController::playIntro()
{
    const DFilePtr intro = Static::ActivePresent ? Static::ActivePresent->Intro : nullptr;
    if (!IsValid(intro) || VideoPlayerManager::IsPlaying() || !Tasks().IsIdle())
        return;
    // The player says so itself when the download has failed.
    Tasks().Run(DownloadDataCoroutine(intro), [intro](bool) { VideoPlayerManager::Play(intro); });
}

void PresenterUIController::backToEditor()
{
    if (!Static::ActivePresent)
        return;
    Static::LoadEditor(Static::ActivePresent);
    Static::RunOnEditorStart.Add(
        [scene = SceneListView::ActiveScene()] { SceneListView::SetActiveScene(scene); });
}

void PresenterUIController::exit()
{
    Static::LoadHomeScreen();
}

} // namespace Dravik::VelantoConnect
