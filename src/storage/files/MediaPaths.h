#pragma once

#include "model/media/DFile.h"

/// Where a media file lies on this device. It has a record file, a data file and a preview file, each named
/// by its local id ("12.jpg") or by its server id ("_3047.jpg").
namespace Dravik::VelantoConnect {

QString DFilePath_CacheId(const DFile& file);
QString DFilePath_Id(const DFile& file);
QString DataPath_CacheId(const DFile& file);
QString DataPath_Id(const DFile& file);
QString PreviewDataPath_CacheId(const DFile& file);
QString PreviewDataPath_Id(const DFile& file);

/// The name by server id when that file exists, else the name by local id.
QString ReadDFilePath(const DFile& file);
QString ReadDataPath(const DFile& file);
QString ReadPreviewDataPath(const DFile& file);

/// The name by server id once the record has one.
QString WriteDFilePath(const DFile& file);
QString WriteDataPath(const DFile& file);
QString WritePreviewDataPath(const DFile& file);

bool IsDFileExist(const DFile& file);
bool IsLocalDataReady(const DFile& file);
bool HasPreviewOnDisk(const DFile& file);

/// Icons and cards travel with the local ids of the device that made them. Here such an id may name an
/// unrelated file, so it counts only when this device's record of it has the same server id.
bool HasForeignCacheId(const DFile& file);

/// The record in a record file; null when that is missing or unreadable. An unreadable one is set aside.
DFilePtr ReadRecordFile(const QString& path);

/// Sets the local data file aside (`SetAside`) when there is one: for content that was read but cannot be
/// understood, so that it is neither written over nor tripped on again.
void SetAsideData(const DFile& file, const QString& reason);

} // namespace Dravik::VelantoConnect
