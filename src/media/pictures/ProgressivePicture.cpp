/*
 * Starts loading the preview and the full picture together, and either may arrive first.
 * `m_isComplete` keeps a late preview from covering the full picture.
 */
#include "media/pictures/ProgressivePicture.h"

#include "media/viewer/MediaContent.h"

namespace Dravik::VelantoConnect {

void ProgressivePicture::SetData(const DFilePtr& file)
{
    // Otherwise an image of the former file could still arrive and show under the new title.
    StopLoading();
    m_title = TitleOf(*file);
    m_image = {};
    m_aspectRatio = 0;
    m_isComplete = false;
    emit changed();

    m_tasks.Run(LoadPreview(file), [this](const QImage& preview) {
        if (preview.isNull())
            OnPreviewMissing.Raise();
        else if (!m_isComplete)
            Show(preview);
    });
    m_tasks.Run(LoadPicture(file), [this](const QImage& picture) {
        m_isComplete = !picture.isNull();
        if (m_isComplete)
            Show(picture);
        else
            OnPictureMissing.Raise();
    });
}

void ProgressivePicture::Show(const QImage& image)
{
    m_image = image;
    // An image of 1920 by 1080 gives about 1.78, where a division of integers would give 1.
    if (m_aspectRatio == 0)
        m_aspectRatio = static_cast<double>(image.width()) / image.height();
    emit changed();
}

} // namespace Dravik::VelantoConnect
