/*
 * Checks media files by path before import: their size against the configured limit, and their
 * format by extension alone, without opening them.
 */
#include "geodata/tools/MediaFileChecks.h"

#include "core/config/InitConfig.h"
#include "platform/system/Log.h"

#include <QFileInfo>

#include <algorithm>

namespace Dravik::VelantoConnect::DTools {

bool CanImportFiles(const QStringList& paths)
{
    // In bytes: a size in mebibytes, as a float, would hide the last few.
    const double limit = double{InitConfig::Get().MaxSizePerFileInitial} * 1024 * 1024;
    // A setting of 2 allows 2097152 bytes, and a file of exactly that size passes. A missing file
    // counts as 0 bytes and an empty list passes.
    return std::ranges::all_of(paths,
                               [limit](const QString& path) { return QFileInfo(path).size() <= limit; });
}

FileFormat GetFileFormatFromPath(const QString& path)
{
    // Only the part after the last dot counts, in any case: "a.b.JPG" gives "jpg".
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == "jpg" || extension == "jpeg")
        return FileFormat::jpg;
    if (extension == "png")
        return FileFormat::png;
    if (extension == "mp4")
        return FileFormat::mp4;
    Log::Error("FileFormat cannot produced from path: " + path);
    return FileFormat::none;
}

} // namespace Dravik::VelantoConnect::DTools
