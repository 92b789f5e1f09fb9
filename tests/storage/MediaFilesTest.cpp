/*
 * Checks how media files are imported, numbered, shrunk, previewed and taken back on one device.
 * An import leaves data, a record and usually a preview in PathOf::DFilesFolder, and puts pictures
 * into FileWizard::UploadList. The tests go through FileWizard and the loading functions and then
 * read the folder and the list back. All paths hang on PathOf, so the fixture points it at a
 * temporary folder and creates the folders first.
 */
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "storage/files/MediaLoading.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/MediaStore.h"
#include "storage/files/Pictures.h"
#include "storage/forms/LocalForms.h"
#include "storage/uploads/FileWizard.h"
#include "storage/uploads/UploadRequests.h"
#include "support/TestEnvironment.h"
#include "support/storage/SampleMedia.h"

#include <QDir>

namespace Dravik::VelantoConnect {

namespace {

using namespace Testing;

class MediaFiles : public testing::Test
{
    void SetUp() override
    {
        PathOf::Initialize(TempFolder());
        PathOf::CreatePaths();
    }
};

TEST_F(MediaFiles, LocalIdsSkipThoseOfEarlierRuns)
{
    for (int id = 1; id <= 40; ++id)
        FileManager::WriteAllText(PathOf::DFilesFolder + QString::number(id) + ".jpg", "x");
    // The ids 1 to 40 are taken by files. The answer lies beyond them but need not be the very
    // next number.
    EXPECT_EQ(FileWizard::GetUniqueFileId(), 46);

    FileManager::WriteAllText(PathOf::DFilesFolder + "47.dfile", "x");
    // The file "i" counts more than the names in the folder: it holds 90, so 91 follows, although
    // the highest name is 47.
    FileManager::WriteAllText(PathOf::DFilesFolder + "i", "90");
    EXPECT_EQ(FileWizard::GetUniqueFileId(), 91);
}

TEST_F(MediaFiles, AnImportedPictureIsDecodedByContentShrunkAndQueued)
{
    // The content is PNG and the name says JPEG, so a decoder that trusts the name would fail
    // here.
    const QString pngCalledJpg = WritePicture("big.photo.jpg", Qt::red, {4000, 3000});

    const DFilePtr file = RunTask(FileWizard::ImportFileCoroutine(FileFormat::jpg, pngCalledJpg));

    ASSERT_TRUE(file);
    // Only the last extension goes: "big.photo.jpg" becomes "big.photo".
    EXPECT_EQ(file->Name, "big.photo");
    // FF D8 are the first two bytes of a JPEG, so the PNG was written anew in the requested
    // format.
    EXPECT_TRUE(FileManager::ReadAllBytes(ReadDataPath(*file)).startsWith("\xFF\xD8"));
    // The longer side is brought to 1920: 4000 × 3000 times 0.48 gives 1920 × 1440. The preview
    // keeps the same 4:3 shape at 128 × 96.
    EXPECT_EQ(Pictures::ReadSize(ReadDataPath(*file)), QSize(1920, 1440));
    EXPECT_EQ(Pictures::ReadSize(ReadPreviewDataPath(*file)), QSize(128, 96));
    EXPECT_EQ(FileWizard::UploadList, std::vector{file});
}

TEST_F(MediaFiles, AFailedImportIsSkippedAndTextsAreNotQueued)
{
    const QString text = TempFolder() + "/notes.txt";
    FileManager::WriteAllText(text, "no picture");
    QStringList imported;
    bool isDone = false;

    // Two of the four fail, one for its content and one for being absent. The others still arrive
    // in order, and the end is reported once the list is through.
    FileWizard::ImportFiles(
        FileFormat::png,
        {WritePicture("a.png", Qt::red), text, TempFolder() + "/gone.png", WritePicture("b.png", Qt::red)},
        [&](const DFilePtr& file) { imported << file->Name; }, [&] { isDone = true; });
    ASSERT_TRUE(StepUntil([&] { return isDone; }));

    EXPECT_EQ(imported, (QStringList{"a", "b"}));
    EXPECT_TRUE(LogContains("Import texture failed: " + text));
    EXPECT_EQ(RunTask(FileWizard::ImportFileCoroutine(FileFormat::txt, text))->DataString, "no picture");
    // Still "a" and "b"; the text imported above did not join the queue.
    EXPECT_EQ(FileWizard::UploadList.size(), 2u);
    EXPECT_FALSE(FileWizard::IsImporting());
}

TEST_F(MediaFiles, AnImportThatFailsOrIsStoppedLeavesNoRecordAndAStrayOneGoesAtStart)
{
    const auto records = [] { return QDir(PathOf::DFilesFolder).entryList({"*.dfile"}, QDir::Files); };
    EXPECT_FALSE(RunTask(FileWizard::ImportFileFromBytesCoroutine(FileFormat::png, "not a picture")));
    EXPECT_EQ(records(), QStringList());

    // As a kill would, while the picture is being shrunk.
    TaskOwner importing;
    // Run by an owner instead of RunTask, so that it can be stopped halfway; the picture is large
    // enough to be still in work after one frame.
    importing.Run(
        FileWizard::ImportFileCoroutine(FileFormat::jpg, WritePicture("big.png", Qt::red, {6000, 4000})));
    StepFrames(1);
    ASSERT_TRUE(FileWizard::IsImporting());
    EXPECT_EQ(records(), QStringList());
    importing.StopAll();

    // Three records as an earlier run may leave them: 64 has neither a server id nor data and
    // goes; 65 has its data beside it and stays; 66 has no data here but the server id 9, and
    // stays.
    FileManager::WriteAllText(PathOf::DFilesFolder + "64.dfile",
                              R"({"Id":0,"CacheId":64,"Format":3,"Name":""})");
    FileManager::WriteAllText(PathOf::DFilesFolder + "65.dfile",
                              R"({"Id":0,"CacheId":65,"Format":3,"Name":"a"})");
    FileManager::WriteAllText(PathOf::DFilesFolder + "65.png", "x");
    FileManager::WriteAllText(PathOf::DFilesFolder + "66.dfile",
                              R"({"Id":9,"CacheId":66,"Format":3,"Name":"b"})");
    // The cleaning happens when a FileWizard is made, which stands for the start of the program.
    const FileWizard restarted;
    EXPECT_EQ(records(), QStringList({"65.dfile", "66.dfile"}));
}

TEST_F(MediaFiles, AVideoGetsAPreviewAndOneThatDoesNotPlayGoesWithout)
{
    const DFilePtr video = ImportVideo();
    ASSERT_EQ(Pictures::ReadSize(ReadPreviewDataPath(*video)), QSize(128, 72));
    // A strongly blue pixel shows that the preview holds a picture from the video and not an empty
    // frame.
    EXPECT_GT(video->PreviewTexture.pixelColor(60, 30).blue(), 150);

    const DFilePtr broken = RunTask(FileWizard::ImportFileFromBytesCoroutine(FileFormat::mp4, "not a video"));
    ASSERT_TRUE(broken);
    // The import succeeds all the same; only the preview is absent.
    EXPECT_TRUE(IsLocalDataReady(*broken));
    EXPECT_FALSE(HasPreviewOnDisk(*broken));
}

TEST_F(MediaFiles, ThePlayerShrinksAPictureAndALostPreviewIsRebuilt)
{
    // Made without an import, so nothing has shrunk the picture before the player asks for it:
    // 3840 × 400 becomes 1920 × 200.
    const DFilePtr file = FileWizard::CreateNewDFile(FileFormat::png);
    file->DataTexture = QImage(WritePicture("wide.png", Qt::blue, {3840, 400}));
    ASSERT_TRUE(WriteData(*file));

    EXPECT_TRUE(RunTask(GetForPlayer(file)));
    EXPECT_EQ(Pictures::ReadSize(ReadDataPath(*file)), QSize(1920, 200));
    // The player's call prepares the files on disk and leaves no pixels or bytes in memory.
    EXPECT_TRUE(file->DataTexture.isNull() && file->DataBytes.isEmpty());

    FileManager::DeleteFile(ReadPreviewDataPath(*file));
    EXPECT_TRUE(RunTask(LoadPreviewDataCoroutine(file)));
    EXPECT_EQ(Pictures::Read(ReadPreviewDataPath(*file)).width(), 128);
}

TEST_F(MediaFiles, ALocalIdCountsOnlyWhenThisDeviceGaveIt)
{
    const DFilePtr own = ImportPicture(Qt::red);
    const DFilePtr twin = own->GetNew();
    // Has the same local id as the picture above but a server id of its own, as a file from
    // another device may.
    DFile foreign{.Id = 77, .CacheId = own->CacheId, .Format = FileFormat::png, .Name = "foreign"};

    EXPECT_FALSE(IsLocalDataReady(foreign));
    EXPECT_FALSE(IsSameFile(foreign, *own));
    // Saving it must not write over the record of the picture that owns this local id here.
    SaveDFile(foreign);
    EXPECT_EQ(ReadRecordFile(DFilePath_CacheId(*own))->Name, own->Name);

    own->Id = 3047;
    SaveUploadedDFile(*own);
    // The copy did not know of the upload; saving it picks up the server id through the shared
    // local id, and its record is then found under "_3047".
    SaveDFile(*twin);
    EXPECT_EQ(twin->Id, 3047);
    EXPECT_EQ(ReadDFilePath(*twin), PathOf::DFilesFolder + "_3047.dfile");
    EXPECT_TRUE(IsLocalDataReady(*twin));
}

TEST_F(MediaFiles, OnlyAWaitingFileCanBeTakenBack)
{
    const DFilePtr file = ImportPicture(Qt::red);
    // A copy is not the object that waits in the queue, so nothing is deleted.
    TryDelete(file->GetNew());
    EXPECT_TRUE(IsLocalDataReady(*file));

    TryDelete(file);
    EXPECT_TRUE(FileWizard::UploadList.empty());
    EXPECT_FALSE(IsLocalDataReady(*file) || HasPreviewOnDisk(*file));
    // Data and preview are gone, but the record stays.
    EXPECT_TRUE(IsDFileExist(*file));
}

} // namespace

} // namespace Dravik::VelantoConnect
