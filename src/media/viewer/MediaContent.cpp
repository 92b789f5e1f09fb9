/*
 * Fetches a media box's files and turns them into text and pictures; each loader checks the
 * record, awaits its data and then reads the result from that shared record.
 */
#include "media/viewer/MediaContent.h"

#include "core/text/StringExtensions.h"
#include "platform/system/Log.h"
#include "storage/files/MediaLoading.h"
#include "storage/files/MediaPaths.h"

namespace Dravik::VelantoConnect {

DFilePtr FileOf(const MediaBoxData& box, std::size_t index)
{
    // A place past the end and a null entry are treated alike, so callers get a non-null pointer
    // either way.
    if (index < box.MediaDatas.size() && box.MediaDatas[index])
        return box.MediaDatas[index];
    Log::Warning(QString("The media box %1 lacks its file number %2.").arg(box.Id).arg(index + 1));
    return std::make_shared<DFile>();
}

QString TitleOf(const DFile& file)
{
    return StringExtensions::ToUpperLocal(file.Description);
}

Task<QString> LoadText(DFilePtr file)
{
    if (IsValid(file) && co_await LoadDataCoroutine(file))
        co_return file->DataString;
    co_return QString();
}

Task<QImage> LoadPicture(DFilePtr file)
{
    if (!IsValid(file) || !co_await LoadDataCoroutine(file))
        co_return QImage();
    // Moving the picture out leaves a null image behind, so a later call relies on loading again.
    co_return IsLocalDataReady(*file) ? std::exchange(file->DataTexture, {}) : file->DataTexture;
}

Task<QImage> LoadPreview(DFilePtr file)
{
    if (!IsValid(file) || !co_await LoadPreviewDataCoroutine(file))
        co_return QImage();
    co_return HasPreviewOnDisk(*file) ? std::exchange(file->PreviewTexture, {}) : file->PreviewTexture;
}

} // namespace Dravik::VelantoConnect
