#pragma once

#include <QRandomGenerator>

namespace Dravik::VelantoConnect::Testing {

/// What kills of a process that backs up and restores the data folder for ever left behind.
struct BackupKillCounts
{
    int Kills = 0;
    /// Kills while a restore was under way, and while a backup was.
    int DuringRestores = 0;
    int DuringBackups = 0;
    /// Folders in the backup folder that a restore took.
    int Accepted = 0;
    /// Of those, the ones that did not bring back one of the two data sets whole.
    int HalfAccepted = 0;
    /// Folders in the backup folder that a restore refused.
    int Refused = 0;
    /// Backup and restore folders still there after the next start, summed over the kills.
    int Stray = 0;
    /// Data folders, after the next start, that were not one of the two data sets whole.
    int BrokenData = 0;
};

/// The killed process: restores one of two backups of different data sets and makes a backup, by turns.
/// Runs in the disabled test `BackupProcess.DISABLED_Run` of the program that calls `KillBackupsAndRestores`.
void BackUpAndRestoreForEver();

/// Kills that process `kills` times at random moments and, after each kill, tries every new folder in the
/// backup folder on a device of its own, starts again as the program does and looks at what is left. Expects
/// no half backup taken, nothing stray and every data folder whole, and prints the counts.
BackupKillCounts KillBackupsAndRestores(int kills, QRandomGenerator& random);

} // namespace Dravik::VelantoConnect::Testing
