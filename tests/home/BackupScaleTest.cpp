#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "home/actions/LocalData.h"
#include "support/TestEnvironment.h"
#include "support/home/BackupLists.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// VELANTO_BACKUP_FILES, or a million.
int FileCount()
{
    return qEnvironmentVariableIntValue("VELANTO_BACKUP_FILES") ?: 1'000'000;
}

/// A folder of that name in VELANTO_BACKUP_TEST (a temporary folder without it), whose "device" holds the
/// data. What is printed shows at once.
QString ScaleFolder(const QString& name)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QString root = qEnvironmentVariable("VELANTO_BACKUP_TEST", TempFolder()) + '/' + name;
    PathOf::Initialize(root + "/device");
    PathOf::CreatePaths();
    return root;
}

} // namespace

/// How long a backup of VELANTO_BACKUP_FILES files (a million without it) takes to make, to check and to
/// restore, in VELANTO_BACKUP_TEST (a temporary folder without it). Run by hand: it writes a few million
/// files.
TEST(BackupScale, DISABLED_AMillionFilesAreCheckedInSeconds)
{
    const int count = FileCount();
    const QString root = ScaleFolder("scale");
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

/// What reading a list of VELANTO_BACKUP_FILES entries (a million without it) costs, against lists of the
/// same size or less that no backup wrote. The folders hold no files, so each is refused once its list is
/// read.
TEST(BackupScale, DISABLED_AListOfAMillionEntriesIsReadInMemoryOfItsSize)
{
    const int count = FileCount();
    const QString root = ScaleFolder("lists");
    const qsizetype size = GenuineBackupList(count).size();
    const auto smallest = [size] {
        QByteArray list = "{\"Files\":[";
        for (int i = 0; list.size() < size - 2; ++i)
            list += QByteArray(i ? "," : "") + "{\"Path\":\"" + QByteArray::number(i) + "\",\"Size\":0}";
        return list + "]}";
    };
    const std::vector<std::pair<const char*, std::function<QByteArray()>>> lists{
        {"genuine", [count] { return GenuineBackupList(count); }},
        {"empty entries", [size] { return "{\"Files\":[" + QByteArray("{},").repeated(size / 3) + "{}]}"; }},
        {"the shortest entries that a backup writes", smallest},
        {"numbers beside a list of one file",
         [size] {
             return "{\"Files\":[{\"Path\":\"a\",\"Size\":1}],\"N\":[" + QByteArray("0,").repeated(size / 2)
                    + "0]}";
         }},
    };
    for (const auto& [name, make] : lists) {
        const QByteArray list = make();
        const ListRestore restore = RestoreFromList(root + '/' + name, list);
        std::printf("%s, %lld bytes: refused in %.1f s, %.0f MB more at the peak: %s\n", name, list.size(),
                    restore.Seconds, restore.Megabytes, qPrintable(restore.Problem.value_or("restored")));
        EXPECT_TRUE(restore.Problem);
        EXPECT_LT(restore.Seconds, 20);
    }
}

} // namespace Dravik::VelantoConnect::Testing
