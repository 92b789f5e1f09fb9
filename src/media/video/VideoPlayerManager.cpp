/*
 * Shows one video or picture at a time by running close before each opening. A video gets a new
 * view whose OnEnded leads back to close, while a picture arrives later from a task. Each change
 * of what is shown ends in changed, on which the bound properties are read again.
 */
#include "media/video/VideoPlayerManager.h"

#include "platform/input/Input.h"
#include "platform/system/Log.h"

namespace Dravik::VelantoConnect {

void VideoPlayerManager::Play(const DFilePtr& file)
{
    if (VideoPlayerManager* player = Instance())
        player->OpenVideo(file);
}

void VideoPlayerManager::ShowImage(const DFilePtr& file)
{
    if (VideoPlayerManager* player = Instance())
        player->OpenPicture(file);
}

void VideoPlayerManager::Stop()
{
    if (VideoPlayerManager* player = Instance())
        player->close();
}

bool VideoPlayerManager::IsPlaying()
{
    const VideoPlayerManager* player = Instance();
    return player && (player->m_showsPicture || player->View());
}

void VideoPlayerManager::close()
{
    Tasks().StopAll();
    if (VideoView* view = View())
        view->Dispose();
    m_videos->Clear();
    m_showsPicture = false;
    m_picture = {};
    m_canClose = false;
    emit changed();
}

void VideoPlayerManager::LateUpdate()
{
    // The exchange stands first so that it runs in each update. Escape is judged by what the
    // previous update stored, and close then clears the flag again.
    if (std::exchange(m_canClose, IsPlaying()) && Input::GetKeyDown(KeyCode::Escape))
        close();
}

void VideoPlayerManager::OpenVideo(const DFilePtr& file)
{
    close();
    auto* view = new VideoView;
    // Set before SetContext, which reads it at once when the file is already local.
    view->PlayWhenReady = true;
    view->OnEnded.Attach(this, &VideoPlayerManager::close);
    view->SetContext({.MediaType = MediaType::Video, .MediaDatas = {file}});
    m_videos->Append(view);
    emit changed();
}

void VideoPlayerManager::OpenPicture(const DFilePtr& file)
{
    close();
    m_showsPicture = true;
    emit changed();
    Tasks().Run(LoadPicture(file), [this](const QImage& picture) {
        if (picture.isNull())
            Log::Info("The image you wan't to show does not have any texture data");
        m_picture = picture;
        emit changed();
    });
}

} // namespace Dravik::VelantoConnect
