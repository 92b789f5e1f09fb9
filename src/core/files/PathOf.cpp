/*
 * Derives the program's local paths from a few root folders and then makes those folders on disk.
 * `Initialize` only fills the shared static strings; `CreatePaths` calls it with the default roots
 * if nobody has done so before. A custom data folder therefore has to be set before `CreatePaths`
 * runs.
 */
#include "core/files/PathOf.h"

#include "core/files/FileManager.h"

#include <QDir>
#include <QStandardPaths>

namespace Dravik::VelantoConnect {

void PathOf::Initialize(const QString& dataDir)
{
    const auto root = [&](QStandardPaths::StandardLocation standard, const QString& belowDataDir) {
        const QString path = dataDir.isEmpty() ? QStandardPaths::writableLocation(standard)
                                               : QDir(dataDir).absoluteFilePath(belowDataDir);
        // `cleanPath` drops a trailing separator and resolves ".", so exactly one separator is
        // added: "/x" with "." gives "/x/", and with "Cache" gives "/x/Cache/".
        return QDir::cleanPath(path) + '/';
    };
    const QString persistentRoot = root(QStandardPaths::AppDataLocation, ".");
    const QString cacheRoot = root(QStandardPaths::CacheLocation, "Cache");

    // The order matters from here on, because later paths are built from earlier ones.
    DebugFolder = persistentRoot + "RuntimeDebug/";
    Data = persistentRoot + "Data/";
    Maps = cacheRoot + "Maps/";
    Bundles = cacheRoot + "Bundles/";
    PresentsFolder = Data + "p/";
    DFilesFolder = Data + "c/";
    PreviewsFolder = DFilesFolder + "t/";
    UploadListFile = Data + "u";
    ClipboardFile = Data + "clipboard";
    MapCacheListFile = Maps + "mcd";
    PreferencesFile = root(QStandardPaths::AppConfigLocation, ".") + "preferences.json";
    s_isInitialized = true;
}

void PathOf::CreatePaths()
{
    if (!s_isInitialized)
        Initialize();

    const QString preferencesFolder = QFileInfo(PreferencesFile).path();
    for (const QString& folder : {Data, Maps, Bundles, PresentsFolder, DFilesFolder, PreviewsFolder,
                                  DebugFolder, preferencesFolder}) {
        // `mkpath` also succeeds for a folder that already exists, so write access is tested
        // separately.
        if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable())
            throw FileError("Cannot create or write to the folder " + folder);
    }
}

} // namespace Dravik::VelantoConnect
