#include "core/files/DataFolderJobs.h"
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/text/STR.h"
#include "home/actions/LocalData.h"
#include "storage/presents/PresentFiles.h"
#include "support/FullDisk.h"
#include "support/home/HomeFixture.h"
#include "support/storage/SampleMedia.h"

#include <QDir>

namespace Dravik::VelantoConnect::Testing {

namespace {

class FileActions : public HomeFixture
{
protected:
    void ChooseFile(const QString& path) const
    {
        m_window.Fill("fileName", path);
        m_window.Press(Qt::Key_Return);
    }

    void Export(const QString& path) const
    {
        ChooseFromRowMenu(m_window, "Tour", "Export Presentation");
        ChooseFile(path);
    }

    void Import(const QString& path) const
    {
        m_window.Click("Import");
        ChooseFile(path);
    }

    const QString m_file = TempFolder() + "/tour.dmtp";
};

} // namespace

TEST_F(FileActions, AnExportBecomesAnotherUsersOwnPresentation)
{
    const PresentPtr original = Publish("Tour", MakeSamplePresent());
    FileManager::WriteAllText(m_file, "older");
    OpenHome();
    Export(m_file);
    m_window.Click("No");
    EXPECT_EQ(FileManager::ReadAllText(m_file), "older");
    Export(m_file);
    m_window.Click("Yes");
    ExpectWarning("Presentation Exported Succesfully");

    SwitchToDevice("burak");
    m_server.SignIn(Burak);
    OpenHome();
    Import(m_file);
    m_window.WaitFor("presentation:Tour");
    const PresentPtr imported = PresentListController::LoadedPresentations.back();
    EXPECT_EQ(imported->UserId, 2);
    EXPECT_EQ(imported->GetScenes().size(), original->GetScenes().size());
    EXPECT_GT(imported->Logo->Id, original->Logo->Id);
}

TEST_F(FileActions, AFailedWriteIsNotReportedAsSuccess)
{
    Publish("Tour");
    OpenHome();
    const QString unwritable = TempFolder() + '/' + QString(300, 'x') + ".dmtp";
    Export(unwritable);
    ExpectWarning("The file could not be written: " + unwritable);
}

TEST_F(FileActions, ARefusedOrCancelledImportSavesNothing)
{
    Publish("Tour", MakeSamplePresent());
    OpenHome();
    Export(m_file);
    ExpectWarning("Presentation Exported Succesfully");
    const int adds = m_server.RequestCount("/api/present/add");

    const QString newer = TempFolder() + "/newer.dmtp";
    FileManager::WriteAllText(newer, R"({"Version":99})");
    Import(newer);
    m_window.WaitFor(STR::ToOpenThisPresentationPleaseUpdateYourApplication());
    WaitForOverlayToEnd();

    m_server.FailAlways("/api/file/upload", Failure::Silence);
    Import(m_file);
    m_window.WaitFor("Uploading Files");
    ASSERT_TRUE(StepUntil([] { return FileWizard::DFileInProgress != nullptr; }));
    m_window.Screenshot("import");
    m_window.Click("Cancel");
    EXPECT_EQ(FileWizard::UploadList, std::vector{FileWizard::DFileInProgress});
    EXPECT_EQ(m_server.RequestCount("/api/present/add"), adds);
}

TEST_F(FileActions, ARestoreBringsBackTheBackupWithItsUploadQueue)
{
    m_server.FailAlways("/api/file/upload", Failure::Silence);
    const PresentPtr before = Publish("Before");
    const int queuedId = ImportPicture(Qt::red)->CacheId;
    EXPECT_FALSE(LocalData::CreateBackup(TempFolder(), QDateTime({2024, 3, 5}, {9, 7, 30}, Qt::UTC)));
    const PresentPtr after = Publish("After");
    ImportPicture(Qt::blue);

    EXPECT_FALSE(LocalData::RestoreDatabase(TempFolder() + "/Velanto Database Backup 5.3.2024 9.7.30"));
    EXPECT_TRUE(ReadLocalCopy(before->Id));
    EXPECT_FALSE(ReadLocalCopy(after->Id));
    ASSERT_EQ(FileWizard::UploadList.size(), 1u);
    EXPECT_EQ(FileWizard::UploadList[0]->CacheId, queuedId);
    EXPECT_EQ(QDir(PathOf::Data + "..").entryList({"Data*"}), QStringList{"Data"});
}

TEST_F(FileActions, AWrongFolderNeverCostsTheData)
{
    const PresentPtr present = Publish("Tour");
    const QString parent = QDir::cleanPath(PathOf::Data + "..");
    for (const QString& folder : {parent + "/p", PathOf::Data + "inner/p", TempFolder() + "/holiday"})
        QDir().mkpath(folder);
    QFile::link(PathOf::Data, TempFolder() + "/link");

    for (const QString& folder :
         {PathOf::Data, parent, PathOf::Data + "inner", TempFolder() + "/holiday", TempFolder() + "/link"})
        EXPECT_TRUE(LocalData::RestoreDatabase(folder)) << folder.toStdString();
    EXPECT_TRUE(LocalData::CreateBackup(PathOf::PresentsFolder, QDateTime::currentDateTime()));
    EXPECT_TRUE(LocalData::CreateBackup("/dev/null/nowhere", QDateTime::currentDateTime()));
    EXPECT_TRUE(ReadLocalCopy(present->Id));
}

TEST_F(FileActions, ARestoreTakesOnlyAWholeBackup)
{
    const PresentPtr before = Publish("Before");
    const QString backups = TempFolder() + "/backups";
    const QString whole = backups + "/Velanto Database Backup 5.3.2024 9.7.30";
    ASSERT_FALSE(LocalData::CreateBackup(backups, QDateTime({2024, 3, 5}, {9, 7, 30}, Qt::UTC)));
    EXPECT_EQ(QDir(backups).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(whole).fileName()});
    const PresentPtr after = Publish("After");
    const QString savedCopy = QDir(whole).filePath("p/" + QString::number(before->Id) + ".dprs");

    const QString unfinished = STR::Pick("yarım kalmış", "never finished");
    const QString earlier = STR::Pick("eski bir sürümüyle", "earlier version");
    const std::vector<std::tuple<const char*, std::function<void(const QString&)>, QString>> cases{
        {"unfinished", [](const QString& copy) { QFile::remove(copy + "/VelantoBackup.json"); }, unfinished},
        {"lost-file", [&](const QString& copy) { QFile::remove(QString(savedCopy).replace(whole, copy)); },
         unfinished},
        {"cut-file", [&](const QString& copy) { QFile(QString(savedCopy).replace(whole, copy)).resize(10); },
         unfinished},
        {"unreadable-list",
         [](const QString& copy) {
             FileManager::WriteAllText(copy + "/VelantoBackup.json", "{\"Files\": [");
         },
         unfinished},
        {"earlier", [](const QString& copy) { QFile::remove(copy + "/VelantoBackup.json"); }, earlier},
    };
    for (const auto& [name, damage, text] : cases) {
        SCOPED_TRACE(name);
        const QString copy =
            TempFolder() + '/' + name + (name == std::string("unfinished") ? "-unfinished-abc123" : "");
        ASSERT_TRUE(FileManager::CopyDirectory(whole, copy));
        damage(copy);
        const auto problem = LocalData::RestoreDatabase(copy);
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->contains(text)) << qPrintable(*problem);
        EXPECT_TRUE(ReadLocalCopy(after->Id));
    }

    // An earlier version's backup, once the user has said to take it all the same.
    EXPECT_FALSE(LocalData::RestoreDatabase(TempFolder() + "/earlier", true));
    EXPECT_FALSE(ReadLocalCopy(after->Id));
    const PresentPtr later = Publish("Later");
    EXPECT_FALSE(LocalData::RestoreDatabase(whole));
    EXPECT_TRUE(ReadLocalCopy(before->Id));
    EXPECT_FALSE(ReadLocalCopy(later->Id));
    EXPECT_FALSE(FileManager::IsFileExist(PathOf::Data + "VelantoBackup.json"));
}

TEST_F(FileActions, TheNextStartSetsRightAKilledRestoreOrBackup)
{
    const PresentPtr before = Publish("Before");
    const QString backups = TempFolder() + "/backups";
    ASSERT_FALSE(LocalData::CreateBackup(backups, QDateTime({2024, 3, 5}, {9, 7, 30}, Qt::UTC)));
    const PresentPtr after = Publish("After");
    const QString data = QDir::cleanPath(PathOf::Data);

    // Killed between setting the old data aside and putting the new in its place.
    ASSERT_TRUE(FileManager::CopyDirectory(backups + "/Velanto Database Backup 5.3.2024 9.7.30",
                                           data + "-restore-abc123/new"));
    ASSERT_TRUE(QDir().rename(data, data + "-restore-abc123/old"));
    // Killed while copying, and while building a backup; a note that names a folder of the user's.
    ASSERT_TRUE(FileManager::CopyDirectory(data + "-restore-abc123/new", data + "-restore-def456/new"));
    const QString building =
        DataFolderJobs::BeginBackup(backups + "/Velanto Database Backup 6.3.2024 9.7.30");
    ASSERT_TRUE(FileManager::CopyDirectory(data + "-restore-abc123/new", building));
    const QString own = backups + "/holiday";
    QDir().mkpath(own);
    FileManager::WriteAllText(data + "-backup-xyz789", own);

    DataFolderJobs::TidyUp();
    PathOf::CreatePaths();
    EXPECT_TRUE(ReadLocalCopy(before->Id));
    EXPECT_FALSE(ReadLocalCopy(after->Id));
    EXPECT_EQ(QDir(data + "/..").entryList({"Data*"}), QStringList{"Data"});
    EXPECT_EQ(QDir(backups).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"holiday", "Velanto Database Backup 5.3.2024 9.7.30"}));
}

TEST_F(FileActions, AFullDiskLeavesNoHalfBackupAndTheDataAsItWas)
{
    const PresentPtr before = Publish("Before");
    const QString backups = TempFolder() + "/backups";
    const QString whole = backups + "/Velanto Database Backup 5.3.2024 9.7.30";
    FileManager::WriteAllBytes(PathOf::DFilesFolder + "large", QByteArray(64 * 1024, 'x'));
    const auto strays = [&] {
        return QDir(backups).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
               + QDir(PathOf::Data + "..").entryList({"Data?*"}, QDir::AllEntries);
    };
    {
        const FullDisk full(4096);
        const auto problem = LocalData::CreateBackup(backups, QDateTime({2024, 3, 5}, {9, 7, 30}, Qt::UTC));
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->contains("could not be copied")) << qPrintable(*problem);
    }
    EXPECT_EQ(strays(), QStringList{});

    ASSERT_FALSE(LocalData::CreateBackup(backups, QDateTime({2024, 3, 5}, {9, 7, 30}, Qt::UTC)));
    const PresentPtr after = Publish("After");
    {
        const FullDisk full(4096);
        const auto problem = LocalData::RestoreDatabase(whole);
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->contains("could not be copied")) << qPrintable(*problem);
    }
    EXPECT_TRUE(ReadLocalCopy(after->Id));
    EXPECT_EQ(strays(), QStringList{QFileInfo(whole).fileName()});
}

TEST_F(FileActions, ABackupNeverGoesIntoOneOfTheSameName)
{
    const QDateTime now({2024, 3, 5}, {9, 7, 30}, Qt::UTC);
    const QString backups = TempFolder() + "/backups";
    ASSERT_FALSE(LocalData::CreateBackup(backups, now));
    const QString listed = backups + "/Velanto Database Backup 5.3.2024 9.7.30/VelantoBackup.json";
    const QByteArray list = FileManager::ReadAllBytes(listed);
    Publish("After");

    const auto problem = LocalData::CreateBackup(backups, now);
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->contains("Velanto Database Backup 5.3.2024 9.7.30")) << qPrintable(*problem);
    EXPECT_TRUE(problem->contains("already")) << qPrintable(*problem);
    EXPECT_EQ(FileManager::ReadAllBytes(listed), list);
}

TEST_F(FileActions, ARenameThatThisDeviceCannotKeepSaysSo)
{
    const PresentPtr present = Publish("Tour");
    present->IsChanged = true;
    ASSERT_TRUE(SaveToCache(*present));
    OpenHome();
    std::optional<FullDisk> full(std::in_place);
    ChooseFromRowMenu(m_window, "Tour", "Rename");
    AnswerNamePrompt(m_window, "Gezi");
    WaitForOverlayToEnd();
    full.reset();
    ExpectWarning("The server has the new name, but this device could not keep it; its disk may be full. "
                  "Rename it again once there is room, or the unsaved edits on this device will bring "
                  "back the old name.");
    m_window.WaitFor("presentation:Gezi");
    EXPECT_EQ(ReadLocalCopy(present->Id)->Name, "Tour");
}

TEST_F(FileActions, ClearingEmptiesTheDataAndTheQueueButKeepsTheTiles)
{
    m_server.FailAlways("/api/file/upload", Failure::Silence);
    const PresentPtr present = Publish("Tour");
    ImportPicture(Qt::red);
    FileManager::WriteAllText(PathOf::Maps + "tile", "pixels");
    OpenHome();

    m_window.Click("Data on this device");
    m_window.Screenshot("data-menu");
    m_window.Click("Clear Offline Data");
    m_window.Click("Yes");
    ASSERT_TRUE(StepUntil([&] { return !ReadLocalCopy(present->Id); }));
    EXPECT_TRUE(FileWizard::UploadList.empty());
    EXPECT_TRUE(FileManager::IsFileExist(PathOf::Maps + "tile"));
}

} // namespace Dravik::VelantoConnect::Testing
