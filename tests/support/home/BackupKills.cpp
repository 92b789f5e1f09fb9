#include "support/home/BackupKills.h"

#include "core/files/DataFolderJobs.h"
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "home/actions/LocalData.h"
#include "model/Records.h"
#include "storage/presents/PresentFiles.h"
#include "support/KilledProcess.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>

namespace Dravik::VelantoConnect::Testing {

namespace {

constexpr int Presentations = 24;
constexpr int MediaFiles = 8;
constexpr qsizetype MediaBytes = 96 * 1024;

QString Folder(const QString& name)
{
    return qEnvironmentVariable("VELANTO_BACKUP_TEST", TempFolder()) + '/' + name;
}

/// Every file below the folder by its relative path, with its bytes; not the upload list, which a restore
/// writes anew as it reloads it.
QHash<QString, QByteArray> FilesBelow(const QString& folder)
{
    QHash<QString, QByteArray> files;
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         file.hasNext();) {
        const QString path = file.next();
        files[QDir(folder).relativeFilePath(path)] = FileManager::ReadAllBytes(path);
    }
    files.remove(QFileInfo(PathOf::UploadListFile).fileName());
    return files;
}

/// The backup of a data set, in a folder of its own so that the killed process never touches it.
QString SourceBackup(char set)
{
    return Folder(QString("source-") + set + "/Velanto Database Backup 1.1.2024 0.0.0");
}

/// A device whose data is the set, with a backup of it.
void MakeDataSet(char set)
{
    PathOf::Initialize(Folder(QString("set-") + set));
    PathOf::CreatePaths();
    for (int id = 1; id <= Presentations; ++id) {
        PresentData present{.Id = id, .Name = QString(set) + QString::number(id)};
        ASSERT_TRUE(SaveToDisk(present));
    }
    for (int file = 1; file <= MediaFiles; ++file)
        FileManager::WriteAllBytes(PathOf::DFilesFolder + QString::number(file) + ".png",
                                   QByteArray(MediaBytes * file / MediaFiles, set));
    ASSERT_FALSE(LocalData::CreateBackup(QFileInfo(SourceBackup(set)).path(), {{2024, 1, 1}, {}, Qt::UTC}));
}

/// Whether the data folder is the one or the other data set, whole.
bool HoldsADataSet(const QHash<QString, QByteArray>& first, const QHash<QString, QByteArray>& second)
{
    const QHash<QString, QByteArray> data = FilesBelow(PathOf::Data);
    if (data != first && data != second)
        return false;
    for (int id = 1; id <= Presentations; ++id) {
        if (!ReadLocalCopy(id))
            return false;
    }
    return true;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

void BackUpAndRestoreForEver()
{
    const QString device = Folder("device");
    PathOf::Initialize(device);
    DataFolderJobs::TidyUp();
    PathOf::CreatePaths();
    // Each run names its backups by other times.
    const QDateTime start =
        QDateTime({2030, 1, 1}, {}, Qt::UTC).addSecs(qEnvironmentVariableIntValue("VELANTO_RUN") * 100'000);
    Report("ready", 0);
    QElapsedTimer timer;
    for (int step = 1;; ++step) {
        Report("restoring", step);
        timer.start();
        const auto restoreProblem = LocalData::RestoreDatabase(SourceBackup(step % 2 == 0 ? 'A' : 'B'));
        Report(restoreProblem ? "failed" : "restored", step);
        Report("restore-ms", int(timer.elapsed()));
        Report("backing-up", step);
        timer.start();
        const auto backupProblem = LocalData::CreateBackup(Folder("backups"), start.addSecs(step));
        Report(backupProblem ? "failed" : "backed-up", step);
        Report("backup-ms", int(timer.elapsed()));
    }
}

BackupKillCounts KillBackupsAndRestores(int kills, QRandomGenerator& random)
{
    qputenv("VELANTO_BACKUP_TEST", TempFolder().toUtf8());
    // The killed processes leave their own temporary folders behind.
    qputenv("TMPDIR", TempFolder().toUtf8());
    MakeDataSet('A');
    MakeDataSet('B');
    const QHash<QString, QByteArray> first = FilesBelow(Folder("set-A/Data"));
    const QHash<QString, QByteArray> second = FilesBelow(Folder("set-B/Data"));
    QDir().mkpath(Folder("backups"));
    PathOf::Initialize(Folder("device"));
    PathOf::CreatePaths();
    // How long a restore and a backup take on this machine now, at first as measured here and then as the
    // killed process last reported: a loaded machine makes them slower, and the kills must fall in both.
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(LocalData::RestoreDatabase(SourceBackup('A')));
    QHash<QByteArray, int> lasting{{"restore-ms", int(timer.restart())}};
    EXPECT_FALSE(LocalData::CreateBackup(Folder("measure"), {{2024, 1, 1}, {}, Qt::UTC}));
    lasting["backup-ms"] = int(timer.elapsed());

    BackupKillCounts counts;
    QStringList tried;
    for (; counts.Kills < kills && !testing::Test::HasFatalFailure(); ++counts.Kills) {
        qputenv("VELANTO_RUN", QByteArray::number(counts.Kills));
        // By turns from the start of a restore and of a backup, at a moment within twice its length, so that
        // about half of them fall in that step and the rest after it, which lets the backups end whole too.
        const bool isRestore = counts.Kills % 2 == 0;
        const int lasts = lasting[isRestore ? "restore-ms" : "backup-ms"];
        QHash<QByteArray, int> reported;
        KillAfter("BackupProcess.*", isRestore ? "restoring" : "backing-up", 2 * lasts + 1, random, reported);
        for (const QByteArray word : {"restore-ms", "backup-ms"}) {
            if (reported.contains(word))
                lasting[word] = reported[word];
        }
        EXPECT_FALSE(reported.contains("failed")) << "at step " << reported["failed"];
        counts.DuringRestores += reported["restoring"] > reported["restored"] ? 1 : 0;
        counts.DuringBackups += reported["backing-up"] > reported["backed-up"] ? 1 : 0;

        // As a user could pick any of them before the program starts again.
        PathOf::Initialize(Folder("checker"));
        PathOf::CreatePaths();
        for (const QString& name : Entries(Folder("backups"))) {
            if (tried.contains(name))
                continue;
            tried.append(name);
            if (LocalData::RestoreDatabase(Folder("backups/" + name))) {
                ++counts.Refused;
                continue;
            }
            ++counts.Accepted;
            counts.HalfAccepted += HoldsADataSet(first, second) ? 0 : 1;
        }

        PathOf::Initialize(Folder("device"));
        DataFolderJobs::TidyUp();
        PathOf::CreatePaths();
        counts.BrokenData += HoldsADataSet(first, second) ? 0 : 1;
        const QStringList beside = Entries(Folder("device"));
        const QStringList backups = Entries(Folder("backups"));
        counts.Stray +=
            static_cast<int>(beside.filter("Data-").size() + backups.filter("-unfinished-").size());
    }
    EXPECT_EQ(counts.HalfAccepted, 0);
    EXPECT_EQ(counts.Stray, 0);
    EXPECT_EQ(counts.BrokenData, 0);
    EXPECT_GT(counts.Accepted, 0);
    EXPECT_GT(counts.DuringRestores, 0);
    EXPECT_GT(counts.DuringBackups, 0);
    std::printf(
        "%d kills (%d in a restore, %d in a backup): %d backups taken whole, %d half ones refused, %d "
        "taken half, %d stray folders, %d data folders not whole\n",
        counts.Kills, counts.DuringRestores, counts.DuringBackups, counts.Accepted, counts.Refused,
        counts.HalfAccepted, counts.Stray, counts.BrokenData);
    return counts;
}

} // namespace Dravik::VelantoConnect::Testing
