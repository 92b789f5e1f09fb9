#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "home/actions/LocalData.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Dravik::VelantoConnect::Testing {

/// How long a backup of VELANTO_BACKUP_FILES files (a million without it) takes to make, to check and to
/// restore, in VELANTO_BACKUP_TEST (a temporary folder without it). Run by hand: it writes a few million
/// files.
TEST(BackupScale, DISABLED_AMillionFilesAreCheckedInSeconds)
{
    const int count = qEnvironmentVariableIntValue("VELANTO_BACKUP_FILES") ?: 1'000'000;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QString root = qEnvironmentVariable("VELANTO_BACKUP_TEST", TempFolder()) + "/scale";
    PathOf::Initialize(root + "/device");
    PathOf::CreatePaths();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        QFile file(PathOf::DFilesFolder + QString::number(i) + ".dfile");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(i).repeated(20)));
    }
    std::printf("%d files written in %.1f s\n", count, timer.restart() / 1000.0);

    ASSERT_FALSE(LocalData::CreateBackup(root, {{2024, 1, 1}, {}, Qt::UTC}));
    std::printf("backed up in %.1f s\n", timer.restart() / 1000.0);
    int seen = 0;
    FileManager::VisitFiles(PathOf::Data, [&](const FolderFile&) { ++seen; });
    std::printf("a look at all %d files of the data, as a backup takes at its end on the UI thread: %.1f s\n",
                seen, timer.restart() / 1000.0);
    const QString backup = root + "/Velanto Database Backup 1.1.2024 0.0.0";
    std::printf("the list holds %lld bytes\n", QFileInfo(backup + "/VelantoBackup.json").size());

    // One size changed in the list: refused once the list and the folder have been looked at.
    QJsonObject list =
        QJsonDocument::fromJson(FileManager::ReadAllBytes(backup + "/VelantoBackup.json")).object();
    QJsonArray files = list["Files"].toArray();
    ASSERT_EQ(files.size(), count + 0);
    const QJsonObject last = files.last().toObject();
    QJsonObject longer = last;
    longer["Size"] = last["Size"].toInteger() + 1;
    files.replace(files.size() - 1, longer);
    list["Files"] = files;
    FileManager::WriteAllBytes(backup + "/VelantoBackup.json", QJsonDocument(list).toJson());
    timer.restart();
    EXPECT_TRUE(LocalData::RestoreDatabase(backup));
    const double looked = timer.restart() / 1000.0;
    std::printf("a list with one wrong size refused in %.1f s\n", looked);
    EXPECT_LT(looked, 20);
    if (qEnvironmentVariableIsSet("VELANTO_BACKUP_CHECK_ONLY"))
        return;

    // The last file's content changed: refused once every file has been copied and checked.
    files.replace(files.size() - 1, last);
    list["Files"] = files;
    FileManager::WriteAllBytes(backup + "/VelantoBackup.json", QJsonDocument(list).toJson());
    const QString lastFile = backup + '/' + last["Path"].toString();
    const QByteArray bytes = FileManager::ReadAllBytes(lastFile);
    FileManager::DeleteFile(lastFile);
    FileManager::WriteAllBytes(lastFile, QByteArray(bytes).replace(0, 1, "x"));
    timer.restart();
    const auto problem = LocalData::RestoreDatabase(backup);
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->contains(last["Path"].toString())) << qPrintable(*problem);
    std::printf("a file that differs found and the copy removed in %.1f s\n", timer.restart() / 1000.0);

    FileManager::DeleteFile(lastFile);
    FileManager::WriteAllBytes(lastFile, bytes);
    timer.restart();
    EXPECT_FALSE(LocalData::RestoreDatabase(backup));
    std::printf("restored, the old data deleted, in %.1f s\n", timer.restart() / 1000.0);
    EXPECT_EQ(QDir(PathOf::DFilesFolder).entryList(QDir::Files).size(), count + 0);
}

} // namespace Dravik::VelantoConnect::Testing
