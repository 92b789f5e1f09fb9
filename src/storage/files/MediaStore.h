#pragma once

#include "model/media/DFile.h"

/// Writes and reads the local files of a media file. A failure is logged and gives false.
namespace Dravik::VelantoConnect {

/// Brings the record's ids in line with this device: it gets the server id that another object of the same
/// file has received, and loses a local id that belongs to another device.
void ReconcileIds(DFile& file);

/// Writes the record file, under both names when the record has both ids.
bool SaveDFile(DFile& file);
/// The same for a record that has just received its server id, which ties that id to its local one.
bool SaveUploadedDFile(const DFile& file);
/// Overwrites the stored fields with those of the record file.
bool RefreshFromDisk(DFile& file);

/// Deletes the records of files that the server does not have and whose content is not on this device
/// either: an import or a new card that was killed before its content was written leaves one. For start-up.
void RemoveStrayRecords();

/// Produces `DataBytes` from what is loaded and writes the data file. A text goes by `DataString`; the other
/// formats by `DataBytes`, else by `DataString` as Base64, else by `DataTexture`.
bool WriteData(DFile& file);
bool WritePreviewData(const DFile& file);

/// Reads the file into the field that suits its format, or with `bytesOnly` into the bytes.
bool LoadLocalData(DFile& file, bool bytesOnly = false);
bool LoadLocalPreviewData(DFile& file, bool bytesOnly = false);

/// Each reads one file into the record's data fields or, with `preview`, its preview fields.
bool TextureLoader(const QString& path, DFile& file, bool preview);
bool ByteLoader(const QString& path, DFile& file, bool preview);
bool StringLoader(const QString& path, DFile& file, bool preview);

} // namespace Dravik::VelantoConnect
