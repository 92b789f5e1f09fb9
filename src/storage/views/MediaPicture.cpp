/*
 * Loads a media file's picture or preview in a coroutine and publishes each stage through
 * `changed`. Both entry points go through `Reset`, which drops the earlier load and picture, and
 * then hand `Load` to `m_tasks`; `Load` stores the result and calls back.
 */
#include "storage/views/MediaPicture.h"

#include "storage/files/MediaLoading.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

bool MediaPicture::AsyncLoadAt(const DFilePtr& file, bool preserveAspect, ResultCallback onResult)
{
    if (!IsValid(file))
        return false;
    Reset(MediaType::Picture, preserveAspect, true);
    m_tasks.Run(Load(file, false, std::move(onResult)));
    return true;
}

bool MediaPicture::AsyncLoadPreviewAt(const DFilePtr& file, MediaType mediaType, bool preserveAspect,
                                      ResultCallback onResult)
{
    const bool isValid = IsValid(file);
    // Runs for an invalid record too, which then shows the symbol without a loading state.
    Reset(mediaType, preserveAspect, isValid);
    if (isValid)
        m_tasks.Run(Load(file, true, std::move(onResult)));
    return isValid;
}

void MediaPicture::Reset(MediaType mediaType, bool preserveAspect, bool isLoading)
{
    // The earlier load goes first, or it could still put its picture over the new one.
    m_tasks.StopAll();
    m_image = {};
    m_placeholder = RuntimeAssets::GetEmptyTextureForType(mediaType);
    m_preserveAspect = preserveAspect;
    m_isLoading = isLoading;
    emit changed();
}

Task<> MediaPicture::Load(DFilePtr file, bool preview, ResultCallback onResult)
{
    co_await (preview ? LoadPreviewDataCoroutine(file) : LoadDataCoroutine(file));
    const QImage picture = preview ? file->PreviewTexture : file->DataTexture;
    m_image = picture;
    m_isLoading = false;
    emit changed();
    // Comes last, when the state is final, because the callback may start another load here.
    Invoke(onResult, !picture.isNull(), picture);
}

} // namespace Dravik::VelantoConnect
