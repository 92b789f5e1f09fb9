/*
 * Looks for content on the device first and asks the server only for what is missing there.
 * Loading goes down in steps: learn about the record, make sure that the data file exists, then
 * read it into the fields of the shared record. The first step matters most, since the format it
 * finds out is part of the data file's name. Pictures are decoded in the background, while texts
 * and videos are read directly. The functions for callers outside a task run the same coroutines
 * on the progress overlay and pass the result to a callback.
 */
#include "storage/files/MediaLoading.h"

#include "platform/loop/Background.h"
#include "platform/system/Log.h"
#include "server/data/DataServer.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/MediaStore.h"
#include "storage/files/Pictures.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

namespace {

/// A record made from a bare server id learns its format from the server or, failing that, from an earlier
/// visit.
void RecallFormat(DFile& file)
{
    if (file.Format != FileFormat::none)
        return;
    // Reads the record named by server id directly, because a record made from a bare server id
    // has no local id to look under.
    if (const DFilePtr stored = ReadRecordFile(DFilePath_Id(file)))
        file.Format = stored->Format;
}

Task<bool> DownloadPreview(DFilePtr file)
{
    if (HasPreviewOnDisk(*file))
        co_return SaveDFile(*file);

    const auto reply = co_await Process(DataServer_GetPreview{file->Id});
    if (!reply) {
        RecallFormat(*file);
        co_return false;
    }

    file->Description = reply->Description;
    file->Format = reply->FileFormat;
    if (reply->PreviewData.isEmpty()) {
        // Charts and text cards are drawn from their text and have no preview.
        if (file->Format != FileFormat::txt)
            Log::Warning("File Preview not exist: " + QString::number(file->Id));
    } else {
        file->PreviewBytes = QByteArray::fromBase64(reply->PreviewData);
        WritePreviewData(*file);
    }
    // The record is saved even when the server sent no preview. InitializeCoroutine takes an
    // existing record file as the sign that the file is known, so it does not ask again.
    co_return SaveDFile(*file);
}

bool StoreDownload(DFile& file, const DownloadFileResponse& download)
{
    // Checked before the record is touched: the format supplies the file extension, so without one
    // there is no name to store the data under.
    if (download.FileFormat == FileFormat::none) {
        Log::Error("File Format missing on server:  Id: " + QString::number(file.Id));
        return false;
    }

    file.Format = download.FileFormat;
    file.PreviewBytes = QByteArray::fromBase64(download.PreviewData);
    if (!HasPreviewOnDisk(file))
        WritePreviewData(file);
    // Written through an object of its own, so that a long video does not stay in memory.
    DFile content{.Id = file.Id, .Format = file.Format};
    content.DataBytes = QByteArray::fromBase64(download.Data);
    // The record is saved only after the data has been written; a failed write gives false and
    // skips it.
    return WriteData(content) && SaveDFile(file);
}

Task<bool> DownloadContent(DFilePtr file)
{
    if (IsLocalDataReady(*file))
        co_return true;

    const auto reply = co_await Process(DataServer_GetFile{file->Id});
    if (reply)
        co_return StoreDownload(*file, *reply);

    Log::Error("Download Failed: " + QString::number(file->Id));
    // Without the format the path has no proper extension, and data from an earlier visit would
    // not be found. For id 3047 the recalled format jpg leads to _3047.jpg, and the download
    // counts as successful if that file exists.
    RecallFormat(*file);
    co_return IsLocalDataReady(*file);
}

Task<QImage> ReadPicture(QString path)
{
    const QImage picture = co_await InBackground([path] { return Pictures::Read(path); });
    if (picture.isNull())
        Log::Error("The picture cannot be decoded: " + path);
    co_return picture;
}

Task<bool> BuildPreview(DFilePtr file)
{
    // Only pictures can get a preview here, and the full data has to be on the device first, which
    // may mean a download.
    if (!file->IsPicture() || !co_await DownloadDataCoroutine(file))
        co_return false;

    const QImage picture = co_await ReadPicture(ReadDataPath(*file));
    if (picture.isNull())
        co_return false;

    file->PreviewTexture = Pictures::ShrinkToPreview(picture);
    file->PreviewBytes = Pictures::Encode(file->PreviewTexture, FileFormat::jpg, Pictures::PreviewQuality);
    WritePreviewData(*file);
    co_return true;
}

template <typename T>
Task<> HandOverData(DFilePtr file, std::function<void(bool, const T&)> result, bool disposeAfter)
{
    co_await LoadDataCoroutine(file, std::is_same_v<T, QByteArray>);
    // The type picks the field out of the tuple: QString takes DataString, QByteArray takes
    // DataBytes and QImage takes DataTexture. The callback gets a copy, so emptying the field
    // afterwards does not affect what the receiver holds.
    T& data = std::get<T&>(std::tie(file->DataString, file->DataBytes, file->DataTexture));
    Invoke(result, true, T(data));
    if (disposeAfter)
        data = {};
}

} // namespace

Task<> InitializeCoroutine(DFilePtr file)
{
    ReconcileIds(*file);
    // Asks for the record file, not for the data or the preview, so a file that is known here
    // causes no request even if its content is missing.
    if (file->IsValid() && !IsDFileExist(*file))
        co_await LoadFromServer(file, true);
}

Task<bool> LoadFromServer(DFilePtr file, bool preview)
{
    if (!file->HasUploaded())
        co_return false;
    co_return co_await (preview ? DownloadPreview(file) : DownloadContent(file));
}

Task<bool> DownloadDataCoroutine(DFilePtr file)
{
    // Has to come first, since it can supply the format and correct the ids, and both decide where
    // the next line looks for the data.
    co_await InitializeCoroutine(file);
    co_return IsLocalDataReady(*file) || co_await LoadFromServer(file, false);
}

Task<bool> LoadDataCoroutine(DFilePtr file, bool bytesOnly)
{
    if (!co_await DownloadDataCoroutine(file))
        co_return false;
    // Pictures take the path below because LoadLocalData would decode them on the calling thread.
    // DataTexture is assigned only after a successful decode, so a failure leaves the earlier
    // picture in place.
    if (bytesOnly || !file->IsPicture())
        co_return LoadLocalData(*file, bytesOnly);

    const QImage picture = co_await ReadPicture(ReadDataPath(*file));
    if (picture.isNull())
        co_return false;
    file->DataTexture = picture;
    co_return true;
}

Task<bool> LoadPreviewDataCoroutine(DFilePtr file, bool bytesOnly)
{
    co_await InitializeCoroutine(file);
    // A record file can exist without a format, and the call above then fetches nothing. This
    // second request gives such a record the chance to learn it.
    if (file->Format == FileFormat::none)
        co_await LoadFromServer(file, true);

    if (!file->IsValid() || file->Format == FileFormat::txt)
        co_return false;
    if (HasPreviewOnDisk(*file))
        co_return LoadLocalPreviewData(*file, bytesOnly);
    co_return co_await BuildPreview(file);
}

template <typename T>
void GetData(DFilePtr file, std::function<void(bool, const T&)> result, bool disposeAfter)
{
    DProgress::Run(HandOverData(std::move(file), std::move(result), disposeAfter));
}

// The body of the template is in this source file, so other sources can link only against the
// types instantiated here. A further type needs a line of its own and a matching field in
// HandOverData.
template void GetData(DFilePtr, std::function<void(bool, const QString&)>, bool);
template void GetData(DFilePtr, std::function<void(bool, const QByteArray&)>, bool);
template void GetData(DFilePtr, std::function<void(bool, const QImage&)>, bool);

void GetPreview(DFilePtr file, std::function<void(bool, const QImage&)> result)
{
    if (!file->IsPicture() && file->Format != FileFormat::mp4) {
        Invoke(result, false, QImage());
        return;
    }
    // The lambda holds the record too, since it reads PreviewTexture after the task has ended.
    DProgress::Run(LoadPreviewDataCoroutine(file),
                   [file, result](bool) { Invoke(result, true, file->PreviewTexture); });
}

void DownloadData(DFilePtr file, std::function<void(bool)> isSucceed)
{
    DProgress::Run(DownloadDataCoroutine(std::move(file)),
                   [isSucceed](bool isReady) { Invoke(isSucceed, isReady); });
}

} // namespace Dravik::VelantoConnect
