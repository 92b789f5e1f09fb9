/*
 * Makes media records. The import entry points take a path, raw bytes or base64 and end in Import,
 * which builds a record in memory, stores its content, writes the record and then queues it for
 * upload unless it is a text or the settings say no. While an import runs, s_runningImports is
 * above zero and the upload loop starts no further file. Local ids come from a counter that is
 * checked against the files on disk. GetDFile goes the other way and builds a record from a server
 * id, preferring what waits in the upload queue to what is stored.
 */
#include "storage/uploads/FileWizard.h"

#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "model/FileTime.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "storage/files/MediaLoading.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/MediaProcessing.h"
#include "storage/files/MediaStore.h"
#include "storage/uploads/UploadRequests.h"
#include "ui/Araclar.h"

#include <QFileInfo>
#include <QScopeGuard>

// The half of FileWizard that makes records.
namespace Dravik::VelantoConnect {

namespace {

constexpr std::array AllFormats{FileFormat::txt, FileFormat::jpg, FileFormat::mp4, FileFormat::png};

bool IsLocalIdTaken(int id)
{
    // The data path depends on the format as well as the id, so each format is tried. Data without
    // a record still takes the id, or a new file could overwrite it.
    const auto hasData = [id](FileFormat format) {
        return QFile::exists(DataPath_CacheId({.CacheId = id, .Format = format}));
    };
    return QFile::exists(DFilePath_CacheId({.CacheId = id})) || std::ranges::any_of(AllFormats, hasData);
}

Task<bool> StoreContent(DFilePtr file, QByteArray bytes, QString source)
{
    const char* kind = file->IsPicture() ? "texture" : file->Format == FileFormat::mp4 ? "bytes" : "text";
    file->DataBytes = std::move(bytes);

    bool isStored = false;
    if (file->IsPicture()) {
        isStored = co_await ProcessPicture(file);
    } else if (file->Format == FileFormat::mp4) {
        isStored = co_await ProcessMP4(file);
    } else {
        // Each format that is neither a picture nor mp4 ends up here and is decoded as UTF-8 text.
        file->DataString = QString::fromUtf8(file->DataBytes);
        isStored = WriteData(*file);
    }
    if (!isStored)
        Log::Warning(QString("Import %1 failed: %2").arg(kind, source));
    co_return isStored;
}

} // namespace

int FileWizard::GetUniqueFileId()
{
    const QString counterFile = PathOf::DFilesFolder + "i";
    // The index starts at 0 in each run, so the first call tries 1. Only when that is taken is the
    // counter file read: with 41 in it, the index jumps to 42. Unreadable digits count as 0 and
    // leave the index as it is.
    if (IsLocalIdTaken(++s_lastFileIndex)) {
        if (const std::optional<QByteArray> lastOfEarlierRun = ReadWholeFile(counterFile))
            s_lastFileIndex = std::max(s_lastFileIndex, lastOfEarlierRun->toInt() + 1);
        // The step grows so that a long block of taken ids is passed in few checks: if 42 is
        // taken, 43, 45 and 48 are tried next. Ids can therefore have gaps.
        for (int step = 1; IsLocalIdTaken(s_lastFileIndex); ++step)
            s_lastFileIndex += step;
    }
    // A failed write does not fail the call, because the index in memory and the checks on disk
    // still lead to a free id.
    if (!WriteFileSafely(counterFile, QByteArray::number(s_lastFileIndex)))
        Log::Warning("Cannot write " + counterFile);
    return s_lastFileIndex;
}

DFilePtr FileWizard::CreateNewDFile(FileFormat format)
{
    DFilePtr file = MakeNewDFile(format);
    SaveDFile(*file);
    return file;
}

DFilePtr FileWizard::MakeNewDFile(FileFormat format)
{
    auto file = std::make_shared<DFile>();
    // The id is used up even if the import fails afterwards.
    file->CacheId = GetUniqueFileId();
    file->Format = format;
    return file;
}

Task<DFilePtr> FileWizard::GetDFile(int serverId)
{
    const auto file = std::make_shared<DFile>();
    // A server id of 0 matches nothing in the queue, whatever ids the waiting files have.
    file->Id = serverId;
    // Another account's update that waits is not this one's to see.
    if (const auto queued = std::ranges::find_if(
            UploadList,
            [serverId](const DFilePtr& file) { return file->Id == serverId && IsOwnTransfer(*file); });
        serverId != 0 && queued != UploadList.end()) {
        // What the server has of it is about to be replaced.
        file->ApplyData(**queued);
    } else if (const DFilePtr stored = ReadRecordFile(DFilePath_Id(*file))) {
        file->Name = stored->Name;
        file->Description = stored->Description;
        // Texts are edited in place, so another device may have changed this one since it was fetched:
        // without its format, its data counts as missing and is fetched again. Other media keep theirs, so
        // that what is on this device is used.
        if (stored->Format != FileFormat::txt)
            file->Format = stored->Format;
        else if (co_await LoadFromServer(file, false))
            co_await LoadFromServer(file, true);
    }
    // Runs for a file found nowhere too, which holds only its server id at this point. No result
    // is checked, so the caller gets a record in each case.
    co_await InitializeCoroutine(file);
    co_return file;
}

Task<DFilePtr> FileWizard::Import(FileFormat format, QString name, QByteArray bytes,
                                  DFileImportSettings settings, QString source)
{
    ++s_runningImports;
    // The guard lowers the count on each way out, failures included; a count left above zero would
    // hold up uploads for the rest of the run. It is a count and not a flag because imports can
    // overlap.
    const auto finish = qScopeGuard([] { --s_runningImports; });

    // The record is written only once the content is: a kill in between leaves no empty one behind.
    const DFilePtr file = MakeNewDFile(format);
    file->Name = name;
    file->OriginalPath = settings.OriginalPath;
    if (!co_await StoreContent(file, std::move(bytes), std::move(source)) || !SaveDFile(*file))
        co_return nullptr;

    if (format != FileFormat::txt && settings.NotExistOnServer)
        SaveToServer(file, false);
    co_return file;
}

Task<DFilePtr> FileWizard::ImportFileCoroutine(FileFormat format, QString externalPath,
                                               DFileImportSettings settings)
{
    std::optional<QByteArray> bytes = ReadWholeFile(externalPath);
    // Checked only once the file has been read, so an unreadable path without a format gets the
    // general warning below instead.
    if (bytes && format == FileFormat::none) {
        Log::Error("Import file format error: " + externalPath);
        co_return nullptr;
    }

    DFilePtr file;
    // Only the last suffix is cut from the name: "trip.day1.jpg" becomes "trip.day1".
    if (bytes)
        file = co_await Import(format, QFileInfo(externalPath).completeBaseName(), std::move(*bytes),
                               settings, externalPath);
    if (!file)
        Log::Warning("File Import Failed: " + externalPath);
    co_return file;
}

Task<DFilePtr> FileWizard::ImportFileFromBytesCoroutine(FileFormat format, QByteArray bytes,
                                                        DFileImportSettings settings)
{
    // Without this check StoreContent would take the bytes for text.
    if (format == FileFormat::none) {
        Log::Error("Import file format error!");
        co_return nullptr;
    }
    const QString name = "temp_" + QString::number(FileTime::Now());
    co_return co_await Import(format, name, std::move(bytes), settings, name);
}

Task<DFilePtr> FileWizard::ImportFileFromBase64Coroutine(FileFormat format, QByteArray base64,
                                                         DFileImportSettings settings)
{
    // Not a coroutine itself: it decodes at once and hands on the inner task, which owns the
    // decoded bytes through its by-value parameter.
    return ImportFileFromBytesCoroutine(format, QByteArray::fromBase64(base64), std::move(settings));
}

void FileWizard::ImportFile(FileFormat format, const QString& externalPath, FileCallback onFileImported,
                            Action onFileImportFailed, const DFileImportSettings& settings)
{
    Araclar::RunLongTasks().Run(ImportFileCoroutine(format, externalPath, settings),
                                [=](const DFilePtr& file) {
                                    if (file)
                                        Invoke(onFileImported, file);
                                    else
                                        Invoke(onFileImportFailed);
                                });
}

void FileWizard::ImportFiles(FileFormat format, const QStringList& externalPaths, FileCallback onFileImported,
                             Action onEachFileImported)
{
    Araclar::RunLongTasks().Run(ImportFilesCoroutine(format, externalPaths, std::move(onFileImported),
                                                     std::move(onEachFileImported)));
}

Task<> FileWizard::ImportFilesCoroutine(FileFormat format, QStringList externalPaths,
                                        FileCallback onFileImported, Action onEachFileImported)
{
    // One file is finished before the next is read, so the contents are not all loaded together
    // and the callbacks follow the order of the paths.
    for (const QString& path : externalPaths) {
        if (const DFilePtr file = co_await ImportFileCoroutine(format, path))
            Invoke(onFileImported, file);
    }
    Invoke(onEachFileImported);
}

} // namespace Dravik::VelantoConnect
