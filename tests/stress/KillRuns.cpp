/*
 * Interrupts saving, importing and the server at random moments and checks that whatever was
 * reported as stored can still be read. The DISABLED_Run tests are bodies for child processes:
 * they get their setup through environment variables and report numbered steps, and the tests that
 * kill them compare those numbers with the device folder and the server. Further tests cut stored
 * files in half, fill the disk or make it read-only. The edit number in the presentation's name
 * ties it together, since a lower number than the reported one means lost data.
 */
#include "core/clipboard/Clipboard.h"
#include "core/files/FileManager.h"
#include "core/files/MapCacheData.h"
#include "core/files/PathOf.h"
#include "home/list/PresentLists.h"
#include "model/Records.h"
#include "platform/json/Json.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "storage/files/MediaLoading.h"
#include "storage/files/MediaPaths.h"
#include "storage/presents/PresentFiles.h"
#include "storage/presents/PresentSync.h"
#include "storage/uploads/FileWizard.h"
#include "support/KilledProcess.h"
#include "support/home/BackupKills.h"
#include "support/storage/SampleMedia.h"
#include "support/storage/SignedInDevice.h"
#include "ui/Araclar.h"
#include "ui/dialogs/MessageBoxes.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <QCoreApplication>
#include <csignal>
#include <thread>

namespace Dravik::VelantoConnect::Testing {
namespace {

/// What the saving process needs in order to work on the test's device and server.
struct Job
{
    QString DataDir;
    QString Server;
    LoginResponse Login;
    QString ApplicationId;
    int PresentId = 0;

    // The test writes the job with this list and the child process reads it with the same one, so
    // a new member has to be added here to get across.
    JSON_FIELDS(DataDir, Server, Login, ApplicationId, PresentId)
};

/// The presentation's name counts the edits. Each adds a scene with a new picture and drops an old one.
int Edit(PresentData& present)
{
    constexpr std::size_t ScenesKept = 3;
    // The name is the sole place where the count is kept, so a process started after a kill goes
    // on from the copy it reads.
    const int number = present.Name.toInt() + 1;
    present.Name = QString::number(number);
    present.IsChanged = true;

    std::vector<ScenePtr>& scenes = present.RootGroup->Groups.front()->Scenes;
    // Edits 1 to 3 fill the list with scenes 1, 2 and 3. Edit 4 finds three scenes, drops scene 1
    // and leaves 2, 3 and 4, so the presentation stays small over any number of edits.
    if (scenes.size() == ScenesKept)
        scenes.erase(scenes.begin());
    // The edit number also sets the hue, so neighbouring edits have different pictures.
    scenes.emplace_back(ToSceneData({}, present.Name, present.UserId))->Medias = {
        MakeBox(MediaType::Picture, {ImportPicture(QColor::fromHsv(number % 360, 255, 255))})};
    return number;
}

// Begins with the presentation already saved on the server as edit 0, which gives it the Id that
// the child processes and reader devices open it by.
class Saving : public SignedInDevice
{
protected:
    Saving()
    {
        m_present->Name = "0";
        m_present->UserId = ApplicationContainer::UserId();
        m_present->RootGroup->Groups = {std::make_shared<GroupData>()};
        EXPECT_TRUE(RunTask(SaveToServerCoroutine(m_present)));
    }

    // Works on the current data folder, so the caller has to switch to the right device first. A
    // record cut off in the middle is not valid JSON and makes the parser throw.
    static void ExpectEveryRecordToRead()
    {
        for (QDirIterator file(PathOf::Data, {"*.dprs", "*.dprc", "*.dfile", "u"}, QDir::Files,
                               QDirIterator::Subdirectories);
             file.hasNext();)
            EXPECT_NO_THROW(JsonDocument(ReadWholeFile(file.next()).value())) << qPrintable(file.filePath());
    }

    /// As another device finds it: the edit is there, and so is each of its pictures.
    void ExpectTheServerToHave(int edit)
    {
        // A new device name per call keeps copies from an earlier reader from standing in for the
        // server's answer. The reader stays the current device, so the callers set their own
        // folder again in the next round.
        SwitchToDevice("reader-" + QString::number(++m_readers));
        const PresentResult stored = RunTask(GetPresentCoroutine(m_present->Id));
        ASSERT_TRUE(stored) << qPrintable(stored.Message);
        // Not an equality: a kill can fall after the server stored an edit and before it was
        // reported, so a newer edit is fine and an older one is a loss.
        EXPECT_GE((*stored)->Name.toInt(), edit);
        for (const ScenePtr& scene : (*stored)->GetScenes()) {
            const auto picture =
                RunTask(Process(DataServer_GetFile{scene->Medias.at(0)->MediaDatas.at(0)->Id}));
            EXPECT_TRUE(picture) << "scene " << qPrintable(scene->Name);
        }
    }

    PresentPtr m_present = std::make_shared<PresentData>();
    // The fixed seed makes the sequence of delays the same in each run.
    QRandomGenerator m_random{1};
    int m_readers = 0;
};

/// The process that is killed: the application's storage and upload queue, saving for ever.
TEST(SavingProcess, DISABLED_Run)
{
    const auto job = Json::FromText<Job>(qgetenv("VELANTO_JOB"));
    PathOf::Initialize(job.DataDir);
    PathOf::CreatePaths();
    // As the application keeps them, with the data.
    Preferences::Open(PathOf::PreferencesFile);
    ApplicationContainer::LicenseLoginData = job.Login;
    ApplicationContainer::ApplicationId = job.ApplicationId;
    ApplicationContainer::IsLoggedIn = true;
    DataServerController::DataServerAdress = job.Server;
    DataServerController::DataServerConfig = DataServerConfig{DataServerAddressType::WAN, {}, job.Server};
    // Lives as long as the loop below, which has no exit: the process ends by being killed.
    const FileWizard queue;

    const PresentPtr present = ReadLocalCopy(job.PresentId);
    Report("ready", 0);
    // A number is reported after the step it stands for has returned. Reporting it earlier would
    // make an ordinary kill look like lost data, while a kill between step and report leaves more
    // stored than reported, which the checks allow.
    while (true) {
        const int edit = Edit(*present);
        Report(SaveToCache(*present) ? "cached" : "failed", edit);
        // Passed into the save to mark the moment before the server gets it, so that a test can
        // time its kills from there.
        const auto sending = [edit] { Report("sending", edit); };
        Report(RunTask(SaveToServerCoroutine(present, sending)) ? "saved" : "failed", edit);
    }
}

Job SavingJob(const LocalServerFixture& server, int presentId)
{
    const Job job{TempFolder() + "/first", server.DirectUrl(), ApplicationContainer::LicenseLoginData,
                  ApplicationContainer::ApplicationId, presentId};
    // Child processes inherit the environment, so this has to be set before the first one starts.
    qputenv("VELANTO_JOB", Json::ToText(job));
    // The killed processes leave their own temporary folders behind.
    qputenv("TMPDIR", TempFolder().toUtf8());
    return job;
}

TEST_F(Saving, SurvivesKillsOfTheApplication)
{
    constexpr int Kills = 200;
    const Job job = SavingJob(m_server, m_present->Id);
    QHash<QByteArray, int> reported;
    // Stops at the first failed round, so the folder is left as that kill made it.
    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        KillAfter("SavingProcess.*", {}, 800, m_random, reported);
        // The check of the server in the round before left a reader device current, so the paths
        // go back to the folder the killed process worked in.
        PathOf::Initialize(job.DataDir);
        ExpectEveryRecordToRead();
        // The numbers are kept over all rounds. A step not reported so far reads as 0, which edit
        // 0 already satisfies, so a kill before the first save is no failure.
        EXPECT_GE(ReadLocalCopy(m_present->Id)->Name.toInt(), reported["cached"]);
        ExpectTheServerToHave(reported["saved"]);
    }
    // Asked with contains, because operator[] would insert the key.
    EXPECT_FALSE(reported.contains("failed"));
    EXPECT_GT(reported["saved"], 0);
    std::printf("%d kills of the application over %d edits\n", Kills, reported["cached"]);
}

/// Killed just before, while or just after the server stores a save: the next opening on the device has the
/// edit, and asks nothing, as no other device has changed the presentation.
TEST_F(Saving, SurvivesKillsBetweenTheServersSaveAndItsNote)
{
    constexpr int Kills = 80;
    const Job job = SavingJob(m_server, m_present->Id);
    QHash<QByteArray, int> reported;
    int replaced = 0;
    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        KillAfter("SavingProcess.*", "sending", 60, m_random, reported);
        SwitchToDevice("first");
        Preferences::Open(PathOf::PreferencesFile);
        ExpectEveryRecordToRead();
        // Read before the presentation is opened, since opening may settle the edits with the
        // server and clear the mark.
        const bool hadEdits = ReadLocalCopy(m_present->Id)->IsChanged;
        const PresentResult opened = RunTask(GetPresentCoroutine(m_present->Id), 20);
        ASSERT_TRUE(opened) << qPrintable(opened.Message);
        EXPECT_GE((*opened)->Name.toInt(), reported["cached"]);
        // Counts the rounds in which the local copy had unsaved edits and the opened presentation
        // has none, which means that the server had stored them before the kill.
        replaced += hadEdits && !(*opened)->IsChanged ? 1 : 0;
        ExpectTheServerToHave(reported["saved"]);
    }
    Preferences::Open(TempFolder() + "/preferences.json");
    EXPECT_FALSE(reported.contains("failed"));
    std::printf("%d kills as a save went out, after %d of which the server held it already\n", Kills,
                replaced);
}

/// The process that is killed while it imports pictures, one after the other.
TEST(ImportingProcess, DISABLED_Run)
{
    PathOf::Initialize(qEnvironmentVariable("VELANTO_DATA_DIR"));
    PathOf::CreatePaths();
    const FileWizard queue;
    const QString picture = WritePicture("import.png", Qt::darkGreen, {2400, 1800});
    Report("ready", 0);
    while (true) {
        const DFilePtr file = RunTask(FileWizard::ImportFileCoroutine(FileFormat::jpg, picture));
        // A failed import is reported as 0, which the test below passes over in its lookup but
        // does not accept as the last number.
        Report("imported", file ? file->CacheId : 0);
    }
}

TEST_F(Saving, KillsDuringImportsLeaveNoRecordWithoutContent)
{
    constexpr int Kills = 100;
    const QString folder = TempFolder() + "/importer";
    qputenv("VELANTO_DATA_DIR", folder.toUtf8());
    qputenv("TMPDIR", TempFolder().toUtf8());
    QHash<QByteArray, int> reported;
    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        KillAfter("ImportingProcess.*", {}, 600, m_random, reported);
        SwitchToDevice("importer");
        ExpectEveryRecordToRead();
        // A kill may leave a picture without a record but not the other way round: wherever a
        // record is found, its content must be complete.
        for (QDirIterator file(PathOf::DFilesFolder, {"*.dfile"}, QDir::Files); file.hasNext();) {
            const DFilePtr record = ReadRecordFile(file.next());
            ASSERT_TRUE(record) << qPrintable(file.filePath());
            EXPECT_TRUE(IsLocalDataReady(*record)) << qPrintable(file.filePath());
        }
        // An import that was reported as finished has to be there in full. Local id and format are
        // enough to find it.
        if (const int last = reported["imported"]; last != 0) {
            const DFile imported{.CacheId = last, .Format = FileFormat::jpg};
            EXPECT_TRUE(IsDFileExist(imported) && IsLocalDataReady(imported)) << last;
        }
    }
    EXPECT_GT(reported["imported"], 0);
    std::printf("%d kills during imports, the last of %d pictures\n", Kills, reported["imported"]);
}

/// Each kind of stored file damaged as a kill or a failing disk would: the program starts, goes on with the
/// saved copy or the default, keeps the damaged file under a new name and says where.
TEST_F(Saving, StartsOnDataFoldersWithDamagedFiles)
{
    const int saved = Edit(*m_present);
    ASSERT_TRUE(RunTask(SaveToServerCoroutine(m_present)));
    ASSERT_TRUE(FinishUploads());
    // The second edit goes to the cache alone, so the unsaved edits (2) and the saved copy (1)
    // differ, and a fallback from one to the other can be seen.
    Edit(*m_present);
    ASSERT_TRUE(SaveToCache(*m_present));
    Preferences::Open(PathOf::PreferencesFile);
    Preferences::SetString("kept", "yes");
    Clipboard::Copy(*m_present->GetScenes().back());
    MapCacheData{.presentationsID = {m_present->Id}}.Save();
    const QString pictureRecord =
        DFilePath_CacheId(*m_present->GetScenes().front()->Medias[0]->MediaDatas[0]);

    const QString source = TempFolder() + "/first";
    // Kept as text together with the paths below, because PathOf changes with the device switches
    // in the loop.
    const QString preferences = PathOf::PreferencesFile;
    const std::vector<std::pair<QString, QString>> kinds{
        {"unsaved-edits", CachePath(*m_present)},
        {"saved-copy", Path(*m_present)},
        {"media-record", pictureRecord},
        {"upload-list", PathOf::UploadListFile},
        {"offline-list", PathOf::MapCacheListFile},
        {"clipboard", PathOf::ClipboardFile},
        {"preferences", preferences},
    };
    const Araclar tools;
    for (const auto& [kind, path] : kinds) {
        SCOPED_TRACE(kind.toStdString());
        const QString device = TempFolder() + "/damaged-" + kind;
        ASSERT_TRUE(FileManager::CopyDirectory(source, device));
        const QString damaged = QString(path).replace(source, device);
        const QByteArray bytes = FileManager::ReadAllBytes(damaged);
        // Keeps the first half, so 100 bytes become 50. The copy in the new folder is damaged and
        // the source stays whole for the next kind.
        FileManager::WriteAllBytes(damaged, bytes.left(bytes.size() / 2));

        // Started as the application starts, the home list read, and the presentation opened with its
        // pictures.
        Preferences::Open(QString(preferences).replace(source, device));
        SwitchToDevice("damaged-" + kind);
        MapCacheData::Get();
        Clipboard::TryPaste<SceneData>();
        const PresentResult opened = RunTask(GetPresentCoroutine(m_present->Id));
        ASSERT_TRUE(opened) << qPrintable(opened.Message);
        // With the unsaved edits damaged, the saved copy with edit 1 is the best that is left.
        // Less than that would mean that the fallback failed too.
        EXPECT_GE((*opened)->Name.toInt(), saved);
        for (const ScenePtr& scene : (*opened)->GetScenes())
            EXPECT_TRUE(RunTask(LoadDataCoroutine(scene->Medias.at(0)->MediaDatas.at(0))));
        GetPlayablePresents();
        StepFrames(2);

        ExpectEveryRecordToRead();
        // ASSERT, because the lines below dereference the window.
        ASSERT_TRUE(UyariPenceresi::aktif);
        EXPECT_TRUE(UyariPenceresi::aktif->Message().contains(damaged + " → " + QFileInfo(damaged).fileName()
                                                              + ".unreadable"))
            << qPrintable(UyariPenceresi::aktif->Message());
        EXPECT_EQ(FileManager::ReadAllBytes(damaged + ".unreadable"), bytes.left(bytes.size() / 2));
        // Closed before the next round, which must find its own message and not this one.
        UyariPenceresi::aktif->kapat();
        StepFrames(2);
    }
    Preferences::Open(TempFolder() + "/preferences.json");
}

TEST_F(Saving, SurvivesKillsOfTheServer)
{
    constexpr int Kills = 50;
    int saved = 0;
    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        SwitchToDevice("first");
        {
            // The jthread joins at the end of the block, so the kill has happened before the
            // server is stopped and started again. The process id and the delay of 0 to 799 ms are
            // fixed before the thread runs.
            const std::jthread killer([process = m_server.ProcessId(), delay = m_random.bounded(800)] {
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                ::kill(static_cast<pid_t>(process), SIGKILL);
            });
            // Saves until one fails because the server is gone. The body runs after a successful
            // save, so the edit that failed is not recorded as saved.
            for (int edit = Edit(*m_present); RunTask(SaveToServerCoroutine(m_present));
                 edit = Edit(*m_present))
                saved = edit;
        }
        m_server.Stop();
        m_server.Start();

        sqlite3* database = nullptr;
        sqlite3_open(qPrintable(m_server.DatabaseFile()), &database);
        // A row other than "ok" makes the callback return non-zero, and sqlite3_exec then returns
        // SQLITE_ABORT. The one comparison below thus covers a failing query and a damaged
        // database.
        const auto expectOk = [](void*, int, char** row, char**) { return std::strcmp(row[0], "ok"); };
        EXPECT_EQ(sqlite3_exec(database, "PRAGMA integrity_check", expectOk, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
        ExpectTheServerToHave(saved);
    }
    EXPECT_GT(saved, 0);
    std::printf("%d kills of the server over %d saves\n", Kills, saved);
}

TEST_F(Saving, AFullOrReadOnlyDiskIsAnErrorAndKeepsTheOldData)
{
    // A small disk that only this process sees.
    const QByteArray disk = TempFolder().toUtf8() + "/disk";
    QDir().mkpath(disk);
    // The order matters: the process first gets its own mount namespace, then its mounts are made
    // private, and then the small disk is mounted. Otherwise the mount could spread to the rest of
    // the system.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || mount("disk", disk, "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "Mounting needs root.";
    SwitchToDevice("disk");
    const int kept = Edit(*m_present);
    ASSERT_TRUE(SaveToCache(*m_present));

    const auto expectErrors = [&] {
        // "lost" reads as the number 0, so a copy overwritten by one of the failing saves would
        // not match the kept edit 1.
        m_present->Name = "lost";
        EXPECT_FALSE(SaveToCache(*m_present));
        EXPECT_FALSE(SaveToDisk(*m_present));
        EXPECT_FALSE(
            RunTask(FileWizard::ImportFileCoroutine(FileFormat::png, WritePicture("new.png", Qt::red))));
        ExpectEveryRecordToRead();
        EXPECT_EQ(ReadLocalCopy(m_present->Id)->Name.toInt(), kept);
    };
    // 1 << 20 is 1,048,576 bytes, four times the 256 KiB of the disk, so the write stops when no
    // space is left. Unbuffered, it goes to the file at once.
    if (QFile filler(disk + "/filler"); filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        filler.write(QByteArray(1 << 20, 'x'));
    expectErrors();

    // Frees the space first, so that the second round fails because the disk is read-only and not
    // because it is full.
    ASSERT_TRUE(QFile::remove(disk + "/filler"));
    ASSERT_EQ(mount(nullptr, disk, nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    expectErrors();
    // MNT_DETACH takes the disk out of the tree even if something on it is still open.
    umount2(disk, MNT_DETACH);
}

TEST(BackupProcess, DISABLED_Run)
{
    // Does not come back; the test below ends the process.
    BackUpAndRestoreForEver();
}

TEST(BackupKills, LeaveNoHalfBackupAndNoMixedDataOverManyKills)
{
    QRandomGenerator random(11);
    KillBackupsAndRestores(200, random);
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
