/*
 * Prepares imported pictures and videos for storage. Both start from the bytes in the record, fill
 * its preview fields and write through the media store. Pictures are shrunk and encoded in the
 * background before the record changes, whereas a video is written first and then played from its
 * file to catch a frame. Frames are caught for one video at a time, guarded by a shared flag.
 */
#include "storage/files/MediaProcessing.h"

#include "core/config/InitConfig.h"
#include "platform/loop/Background.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/Waits.h"
#include "platform/system/Log.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/MediaStore.h"
#include "storage/files/Pictures.h"
#include "ui/Araclar.h"

#include <QMediaPlayer>
#include <QScopedValueRollback>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace Dravik::VelantoConnect {

namespace {

/// Many videos open with a black frame.
constexpr qint64 VideoPreviewMomentMilliseconds = 330;
// Bounds the wait for a video that neither plays nor reports an error, so that it cannot hold up
// the previews of the videos waiting behind it.
constexpr double VideoPreviewTimeoutSeconds = 10;

struct ProcessedPicture
{
    QImage Data;
    QImage Preview;
    QByteArray DataBytes;
    QByteArray PreviewBytes;
};

ProcessedPicture ShrinkAndEncode(const QByteArray& bytes, FileFormat format, ImageResolution limit)
{
    const QImage original = Pictures::Decode(bytes);
    if (original.isNull())
        return {};

    const QImage data = Araclar::ResimKucult(original, limit.Width, limit.Height);
    // Made from the picture that is already shrunk, which leaves fewer pixels to scale.
    const QImage preview = Pictures::ShrinkToPreview(data);
    return {data, preview, Pictures::Encode(data, format, Pictures::DataQuality),
            Pictures::Encode(preview, format, Pictures::PreviewQuality)};
}

} // namespace

Task<bool> ProcessPicture(DFilePtr file)
{
    // The bytes, the format and the limit are copied into the call, so the background work does
    // not touch the record. Empty bytes in the result stand for a failure, and the record is then
    // left unchanged.
    const ProcessedPicture picture = co_await InBackground(
        std::bind_front(ShrinkAndEncode, file->DataBytes, file->Format, InitConfig::ImageResolutionLimit()));
    if (picture.DataBytes.isEmpty())
        co_return false;

    file->DataTexture = picture.Data;
    file->DataBytes = picture.DataBytes;
    file->PreviewTexture = picture.Preview;
    file->PreviewBytes = picture.PreviewBytes;
    co_return WriteData(*file) && WritePreviewData(*file);
}

Task<bool> ProcessMP4(DFilePtr file)
{
    // Has to come first, because the player below reads the video from this file.
    if (!WriteData(*file))
        co_return false;

    file->PreviewTexture = co_await GenerateVideoPreview(ReadDataPath(*file));
    file->PreviewBytes = Pictures::Encode(file->PreviewTexture, FileFormat::jpg, Pictures::DataQuality);
    if (!WritePreviewData(*file))
        Log::Warning("The video has no preview: " + file->Name);
    co_return true;
}

Task<QImage> GenerateVideoPreview(QString videoPath)
{
    co_await WaitUntil([] { return !Araclar::VideoPreviewGeneratorBusy; });
    // Set right after the wait, with no suspension in between, so two videos cannot both find the
    // flag clear. The rollback clears it again on every way out of the coroutine.
    const QScopedValueRollback busy(Araclar::VideoPreviewGeneratorBusy, true);

    // Declared before the sink and the player, so it is destroyed after them and the callback
    // never writes to a frame that is gone.
    QVideoFrame latest;
    QVideoSink sink;
    QMediaPlayer player;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink, [&latest](const QVideoFrame& frame) {
        if (frame.isValid())
            latest = frame;
    });
    player.setVideoSink(&sink);
    player.setSource(QUrl::fromLocalFile(videoPath));
    player.play();

    const double deadline = FrameLoop::Time() + VideoPreviewTimeoutSeconds;
    // A clip of 200 milliseconds never reaches the moment of 330; it ends the wait through
    // EndOfMedia, and its last valid frame is used. After an error or the timeout a frame that
    // arrived earlier still serves as the preview.
    co_await WaitUntil([&] {
        return (latest.isValid() && player.position() >= VideoPreviewMomentMilliseconds)
               || player.mediaStatus() == QMediaPlayer::EndOfMedia || player.error() != QMediaPlayer::NoError
               || FrameLoop::Time() > deadline;
    });
    co_return latest.isValid() ? Pictures::ShrinkToPreview(latest.toImage()) : QImage();
}

Task<> ShrinkToResolutionLimit(DFilePtr file)
{
    if (!file->IsPicture())
        co_return;

    const ImageResolution limit = InitConfig::ImageResolutionLimit();
    // Only the size is read at first, and the whole file just when one side is too long. With a
    // limit of 1920 by 1080, a picture of 1000 by 2000 is rewritten because of its height alone.
    // ProcessPicture takes its input from DataBytes, which LoadLocalData fills.
    const QSize size = Pictures::ReadSize(ReadDataPath(*file));
    if ((size.width() > limit.Width || size.height() > limit.Height) && LoadLocalData(*file, true))
        co_await ProcessPicture(file);
}

} // namespace Dravik::VelantoConnect
