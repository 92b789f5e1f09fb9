#include "presenter/screen/ChangeSceneOnDoubleClick.h"

#include "core/state/Static.h"
#include "media/video/VideoPlayerManager.h"
#include "platform/input/Input.h"
#include "ui/dialogs/RayBlocker.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double BurstGapSeconds = 0.25;

} // namespace

void ChangeSceneOnDoubleClick::Update()
{
    // The press that closes a video is the video's.
    if (!Input::GetKeyDown(KeyCode::Escape) || VideoPlayerManager::IsPlaying())
        return;
    ++m_presses;
    Tasks().StopAll();
    Tasks().RunAfter(BurstGapSeconds, [this] { EndBurst(); });
}

void ChangeSceneOnDoubleClick::EndBurst()
{
    if (std::exchange(m_presses, 0) >= 2 && RayBlocker::Count() == 0 && !DProgress::InProgress())
        Static::LoadHomeScreen();
}

} // namespace Dravik::VelantoConnect
