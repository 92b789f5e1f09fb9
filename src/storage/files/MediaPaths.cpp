/*
 * Turns the two ids and the format of a record into file names, and decides which of the two names
 * applies. Reading prefers a file that exists under the server id; writing goes by whether the
 * record has been uploaded. Both ids can be present at once, so the local record file serves as
 * proof that a local id belongs to this device.
 */
#include "storage/files/MediaPaths.h"

#include "core/files/PathOf.h"
#include "platform/json/Json.h"
#include "platform/system/Files.h"

#include <QFile>

namespace Dravik::VelantoConnect {

namespace {

const QString RecordExtension = "dfile";

QString LocalName(const DFile& file, const QString& extension)
{
    return QString::number(file.CacheId) + '.' + extension;
}

QString ServerName(const DFile& file, const QString& extension)
{
    // The underscore keeps the two number ranges apart: local id 12 gives 12.jpg and server id 12
    // gives _12.jpg in the same folder.
    return '_' + QString::number(file.Id) + '.' + extension;
}

QString PathToRead(const DFile& file, const QString& byServerId, const QString& byLocalId)
{
    const bool hasLocalName = file.CacheId != 0 || file.Id == 0;
    // With CacheId 12 and Id 3047, _3047.jpg is taken if it exists. Otherwise 12.jpg is taken if
    // the record 12.dfile also has Id 3047, and if not, the answer is _3047.jpg although it is
    // absent. With CacheId 0 the server name is the only choice, and with both ids 0 the local
    // name is used. The test for a foreign id comes last because it reads a file.
    return !hasLocalName || QFile::exists(byServerId) || HasForeignCacheId(file) ? byServerId : byLocalId;
}

} // namespace

QString DFilePath_CacheId(const DFile& file)
{
    return PathOf::DFilesFolder + LocalName(file, RecordExtension);
}

QString DFilePath_Id(const DFile& file)
{
    return PathOf::DFilesFolder + ServerName(file, RecordExtension);
}

QString DataPath_CacheId(const DFile& file)
{
    return PathOf::DFilesFolder + LocalName(file, FormatName(file.Format));
}

QString DataPath_Id(const DFile& file)
{
    return PathOf::DFilesFolder + ServerName(file, FormatName(file.Format));
}

QString PreviewDataPath_CacheId(const DFile& file)
{
    return PathOf::PreviewsFolder + LocalName(file, FormatName(file.Format));
}

QString PreviewDataPath_Id(const DFile& file)
{
    return PathOf::PreviewsFolder + ServerName(file, FormatName(file.Format));
}

QString ReadDFilePath(const DFile& file)
{
    return PathToRead(file, DFilePath_Id(file), DFilePath_CacheId(file));
}

QString ReadDataPath(const DFile& file)
{
    return PathToRead(file, DataPath_Id(file), DataPath_CacheId(file));
}

QString ReadPreviewDataPath(const DFile& file)
{
    return PathToRead(file, PreviewDataPath_Id(file), PreviewDataPath_CacheId(file));
}

QString WriteDFilePath(const DFile& file)
{
    // After an upload, writes move to the server name while older content may still lie under the
    // local one; reading copes with that by trying the server name first.
    return file.HasUploaded() ? DFilePath_Id(file) : DFilePath_CacheId(file);
}

QString WriteDataPath(const DFile& file)
{
    return file.HasUploaded() ? DataPath_Id(file) : DataPath_CacheId(file);
}

QString WritePreviewDataPath(const DFile& file)
{
    return file.HasUploaded() ? PreviewDataPath_Id(file) : PreviewDataPath_CacheId(file);
}

bool IsDFileExist(const DFile& file)
{
    return QFile::exists(ReadDFilePath(file));
}

bool IsLocalDataReady(const DFile& file)
{
    return file.IsValid() && QFile::exists(ReadDataPath(file));
}

bool HasPreviewOnDisk(const DFile& file)
{
    return QFile::exists(ReadPreviewDataPath(file));
}

bool HasForeignCacheId(const DFile& file)
{
    if (file.Id == 0 || file.CacheId == 0)
        return false;
    // Uses the path by local id directly. ReadDFilePath would call this function again without
    // end. A missing or unreadable record also makes the local id count as foreign.
    const DFilePtr local = ReadRecordFile(DFilePath_CacheId(file));
    return !local || local->Id != file.Id;
}

DFilePtr ReadRecordFile(const QString& path)
{
    const std::optional<QByteArray> text = ReadWholeFile(path);
    if (!text)
        return nullptr;
    QString error;
    DFilePtr record = Json::TryFromText<DFilePtr>(*text, &error).value_or(nullptr);
    // Text that parses to a null record is set aside as well, like text that does not parse.
    if (!record)
        SetAside(path, error);
    return record;
}

void SetAsideData(const DFile& file, const QString& reason)
{
    if (IsLocalDataReady(file))
        SetAside(ReadDataPath(file), reason);
}

} // namespace Dravik::VelantoConnect
