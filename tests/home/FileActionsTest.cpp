#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/text/STR.h"
#include "home/actions/LocalData.h"
#include "storage/presents/PresentFiles.h"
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
