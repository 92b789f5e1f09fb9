/*
 * Holds the opening steps that the readers share: test that the file is there, then name the
 * collection and open the progress overlay.
 */
#include "geodata/readers/ReadingProgress.h"

#include "core/files/FileManager.h"
#include "core/text/STR.h"
#include "platform/system/Log.h"
#include "ui/progress/DProgress.h"

#include <QFileInfo>

namespace Dravik::VelantoConnect::DImporter {

bool IsFileToRead(const QString& path)
{
    if (FileManager::IsFileExist(path))
        return true;
    Log::Error("File not found: " + path);
    return false;
}

void BeginReading(const QString& path, DPlacemarkCollection& collection)
{
    // Folders are dropped and the extension stays: maps/a.kml gives a.kml.
    collection.Name = QFileInfo(path).fileName();
    DProgress::BeginFullScreen(STR::Pick("Dosya Okunuyor\n", "Reading the File\n") + collection.Name, true);
}

} // namespace Dravik::VelantoConnect::DImporter
