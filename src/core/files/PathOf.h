#pragma once

#include <QString>

namespace Dravik::VelantoConnect {

/// Every local folder and fixed file. A folder's path ends with a separator. The paths are valid after the
/// first `CreatePaths`.
class PathOf
{
public:
    static inline QString Data;
    static inline QString Maps;
    static inline QString Bundles;
    static inline QString PresentsFolder;
    static inline QString DFilesFolder;
    static inline QString PreviewsFolder;
    static inline QString DebugFolder;
    static inline QString ClipboardFile;
    static inline QString UploadListFile;
    static inline QString MapCacheListFile;
    static inline QString PreferencesFile;

    /// Puts everything below `dataDir`, or into the user's XDG folders when it is empty. Creates nothing.
    static void Initialize(const QString& dataDir = {});

    /// Creates the folders that are missing. Throws `FileError` when one cannot be created or written to.
    static void CreatePaths();

private:
    static inline bool s_isInitialized = false;
};

} // namespace Dravik::VelantoConnect
