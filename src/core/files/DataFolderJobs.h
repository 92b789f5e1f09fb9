#pragma once

#include <QString>

namespace Dravik::VelantoConnect {

/// Backups and restores change whole folders, which no single write does at once. Each works in a folder
/// beside its target and leaves a trace there, so that the next start can tidy up after a program that was
/// killed in the middle: a backup is built in a folder whose name ends in `-unfinished-` and six letters, and
/// a note beside the data folder names it; a restore works in a `Data-restore-` folder beside the data
/// folder, holding the new data as "new" and, once that is whole, the old as "old".
class DataFolderJobs
{
public:
    /// The folder in which the backup `target` is built, noted until `EndBackup`. Empty when the note cannot
    /// be written: a backup begun without it could not be tidied up.
    static QString BeginBackup(const QString& target);
    /// Removes what is left of the building folder, and the note.
    static void EndBackup(const QString& building);
    /// Whether the folder is one in which a backup was being built.
    static bool IsUnfinishedBackup(const QString& folder);

    /// The template for `QTemporaryDir` of a restore's working folder.
    static QString RestoreWorkshopTemplate();

    /// Run at start before anything uses the data folder. Removes every unfinished backup that a note
    /// names, and every restore's working folder. A restore that was killed between setting the old data
    /// aside and putting the new in its place is finished first, so the data folder holds the old data or
    /// the new, never a mix.
    static void TidyUp();
};

} // namespace Dravik::VelantoConnect
