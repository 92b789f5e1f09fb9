/*
 * Moves media content and records between memory and the device's folders. Writing first settles
 * which ids are valid, since they decide the file name, and then stores bytes produced from
 * whichever field holds the content. Loading picks a reader by format and puts the result in the
 * data or the preview field; when reading fails, the field keeps its value. Record files are saved
 * under the local id and, after an upload, under the server id too, which lets other objects of
 * the same file learn its server id.
 */
#include "storage/files/MediaStore.h"

#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/Pictures.h"

#include <QDir>
#include <QHash>
#include <QUrl>

namespace Dravik::VelantoConnect {

namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QString error;
    const bool written = WriteFileSafely(path, bytes, &error);
    if (!written)
        Log::Error("Cannot write " + path + ": " + error);
    return written;
}

void LogUnreadable(const QString& path, const QString& error)
{
    // Tells a file that is there but cannot be read from one that is missing.
    if (FileManager::IsFileExist(path))
        Log::Error(error + "   Used URI: " + QUrl::fromLocalFile(path).toString());
    else
        Log::Error("File doesn't exist: " + path);
}

QByteArray ProduceBytes(const DFile& file)
{
    // For a text, a filled DataString wins over the bytes. For other formats the bytes come first,
    // then DataString read as Base64, and last the decoded picture, which is encoded anew. A video
    // has no such last resort and gives empty bytes.
    if (file.Format == FileFormat::txt)
        return file.DataString.isEmpty() ? file.DataBytes : file.DataString.toUtf8();
    if (!file.DataBytes.isEmpty())
        return file.DataBytes;
    if (!file.DataString.isEmpty())
        return QByteArray::fromBase64(file.DataString.toLatin1());
    return file.IsPicture() ? Pictures::Encode(file.DataTexture, file.Format, Pictures::DataQuality)
                            : QByteArray();
}

bool LoadByFormat(const QString& path, DFile& file, bool preview, bool bytesOnly)
{
    // The data of a video stays as bytes, but its preview is a picture and goes on to the texture
    // loader.
    if (bytesOnly || (file.Format == FileFormat::mp4 && !preview))
        return ByteLoader(path, file, preview);
    if (file.Format == FileFormat::txt)
        return StringLoader(path, file, preview);
    if (file.Format != FileFormat::none)
        return TextureLoader(path, file, preview);
    Log::Warning("Unknown cache format!");
    return false;
}

} // namespace

void ReconcileIds(DFile& file)
{
    // Two cases are settled here. With CacheId 12 and Id 3047, a record 12.dfile that is missing
    // or has another Id makes CacheId 0, so that only the server name is used. With CacheId 12 and
    // Id 0, the Id in 12.dfile is taken over, which is how an upload through another object
    // becomes known.
    if (HasForeignCacheId(file)) {
        file.CacheId = 0;
    } else if (file.Id == 0 && file.CacheId != 0) {
        if (const DFilePtr local = ReadRecordFile(DFilePath_CacheId(file)))
            file.Id = local->Id;
    }
}

bool SaveDFile(DFile& file)
{
    ReconcileIds(file);
    return file.HasUploaded() ? SaveUploadedDFile(file)
                              : FileManager::SaveAsJson(file, DFilePath_CacheId(file));
}

bool SaveUploadedDFile(const DFile& file)
{
    // The record under the local id has to carry the server id as well, because HasForeignCacheId
    // compares the two and would otherwise reject the local id. Both files are attempted even if
    // the first fails, and success needs both.
    const bool savedLocally = file.CacheId == 0 || FileManager::SaveAsJson(file, DFilePath_CacheId(file));
    return FileManager::SaveAsJson(file, DFilePath_Id(file)) && savedLocally;
}

void RemoveStrayRecords()
{
    const QStringList names = QDir(PathOf::DFilesFolder).entryList(QDir::Files);
    QHash<QString, int> filesOfId;
    // Counts files by the part before the first dot. 12.dfile and 12.jpg give 2 for "12", so that
    // record stays, while a lone 15.dfile gives 1 and is looked at more closely.
    for (const QString& name : names)
        ++filesOfId[name.section('.', 0, 0)];
    for (const QString& name : names) {
        const QString id = name.section('.', 0, 0);
        // A record named by its local id, alone with no data or preview of that id beside it.
        if (name != id + ".dfile" || id.startsWith('_') || filesOfId.value(id) != 1)
            continue;
        const QString path = PathOf::DFilesFolder + name;
        // A record that has been uploaded stays even without data beside it, since its content can
        // be fetched from the server.
        if (const DFilePtr record = ReadRecordFile(path); record && !record->HasUploaded()) {
            Log::Warning("A record without content is removed: " + path);
            FileManager::DeleteFile(path);
        }
    }
}

bool RefreshFromDisk(DFile& file)
{
    ReconcileIds(file);
    const QString local = DFilePath_CacheId(file);
    // Here the record under the local id goes first, unlike in ReadDFilePath, and the other is
    // read only when there is no such file.
    const DFilePtr stored =
        ReadRecordFile(file.CacheId != 0 && FileManager::IsFileExist(local) ? local : ReadDFilePath(file));
    // Overwrites only the fields that JsonFields covers; anything else held in memory stays.
    if (stored)
        file.JsonFields() = stored->JsonFields();
    return stored != nullptr;
}

bool WriteData(DFile& file)
{
    // Relies on the order of the enumerators: a format placed after mp4 would be refused until
    // this bound is moved.
    if (file.Format <= FileFormat::none || file.Format > FileFormat::mp4) {
        Log::Error("Unknown file format! (" + FormatName(file.Format) + ")");
        return false;
    }
    const QByteArray bytes = ProduceBytes(file);
    if (bytes.isEmpty()) {
        Log::Warning(file.Format == FileFormat::txt
                         ? "TXT Data not produced!"
                         : FormatName(file.Format).toUpper() + " DataBytes not produced!");
        return false;
    }
    // Keeps memory in step with what is written, for instance after a text was turned into UTF-8.
    // It happens before the write, so the bytes stay in the record even if the disk refuses them.
    file.DataBytes = bytes;
    // Has to precede the choice of path, as a server id learned here changes the file name.
    ReconcileIds(file);
    return WriteBytes(WriteDataPath(file), bytes);
}

bool WritePreviewData(const DFile& file)
{
    // An empty preview gives false without touching the disk. The ids are used as they stand, with
    // no reconciling here.
    return !file.PreviewBytes.isEmpty() && WriteBytes(WritePreviewDataPath(file), file.PreviewBytes);
}

bool LoadLocalData(DFile& file, bool bytesOnly)
{
    return LoadByFormat(ReadDataPath(file), file, false, bytesOnly);
}

bool LoadLocalPreviewData(DFile& file, bool bytesOnly)
{
    return LoadByFormat(ReadPreviewDataPath(file), file, true, bytesOnly);
}

bool TextureLoader(const QString& path, DFile& file, bool preview)
{
    const QImage picture = Pictures::Read(path);
    if (picture.isNull()) {
        LogUnreadable(path, "The picture cannot be decoded");
        return false;
    }
    (preview ? file.PreviewTexture : file.DataTexture) = picture;
    return true;
}

bool ByteLoader(const QString& path, DFile& file, bool preview)
{
    QString error;
    const std::optional<QByteArray> bytes = ReadWholeFile(path, &error);
    if (!bytes) {
        LogUnreadable(path, error);
        return false;
    }
    (preview ? file.PreviewBytes : file.DataBytes) = *bytes;
    return true;
}

bool StringLoader(const QString& path, DFile& file, bool preview)
{
    QString error;
    const std::optional<QByteArray> bytes = ReadWholeFile(path, &error);
    if (!bytes) {
        Log::Info("Used URI: " + QUrl::fromLocalFile(path).toString());
        Log::Info("ERR: " + error);
        return false;
    }
    (preview ? file.PreviewString : file.DataString) = QString::fromUtf8(*bytes);
    return true;
}

} // namespace Dravik::VelantoConnect
