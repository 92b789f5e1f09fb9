#include "core/files/PathOf.h"
#include "model/Records.h"
#include "platform/json/Json.h"
#include "platform/system/Files.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "storage/presents/PresentFiles.h"
#include "storage/presents/PresentSync.h"
#include "storage/uploads/FileWizard.h"
#include "support/storage/SampleMedia.h"
#include "support/storage/SignedInDevice.h"

#include <QDirIterator>
#include <QProcess>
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

    JSON_FIELDS(DataDir, Server, Login, ApplicationId, PresentId)
};

/// The presentation's name counts the edits. Each adds a scene with a new picture and drops an old one.
int Edit(PresentData& present)
{
    constexpr std::size_t ScenesKept = 3;
    const int number = present.Name.toInt() + 1;
    present.Name = QString::number(number);
    present.IsChanged = true;

    std::vector<ScenePtr>& scenes = present.RootGroup->Groups.front()->Scenes;
    if (scenes.size() == ScenesKept)
        scenes.erase(scenes.begin());
    scenes.emplace_back(ToSceneData({}, present.Name, present.UserId))->Medias = {
        MakeBox(MediaType::Picture, {ImportPicture(QColor::fromHsv(number % 360, 255, 255))})};
    return number;
}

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
        SwitchToDevice("reader-" + QString::number(++m_readers));
        const PresentResult stored = RunTask(GetPresentCoroutine(m_present->Id));
        ASSERT_TRUE(stored) << qPrintable(stored.Message);
        EXPECT_GE((*stored)->Name.toInt(), edit);
        for (const ScenePtr& scene : (*stored)->GetScenes()) {
            const auto picture =
                RunTask(Process(DataServer_GetFile{scene->Medias.at(0)->MediaDatas.at(0)->Id}));
            EXPECT_TRUE(picture) << "scene " << qPrintable(scene->Name);
        }
    }

    PresentPtr m_present = std::make_shared<PresentData>();
    QRandomGenerator m_random{1};
    int m_readers = 0;
};

/// The process that is killed: the application's storage and upload queue, saving for ever.
TEST(SavingProcess, DISABLED_Run)
{
    const auto job = Json::FromText<Job>(qgetenv("VELANTO_JOB"));
    PathOf::Initialize(job.DataDir);
    PathOf::CreatePaths();
    ApplicationContainer::LicenseLoginData = job.Login;
    ApplicationContainer::ApplicationId = job.ApplicationId;
    ApplicationContainer::IsLoggedIn = true;
    DataServerController::DataServerAdress = job.Server;
    DataServerController::DataServerConfig = DataServerConfig{DataServerAddressType::WAN, {}, job.Server};
    const FileWizard queue;

    const auto report = [](const char* what, int edit) {
        std::printf("%s %d\n", what, edit);
        std::fflush(stdout);
    };
    const PresentPtr present = ReadLocalCopy(job.PresentId);
    report("ready", 0);
    while (true) {
        const int edit = Edit(*present);
        report(SaveToCache(*present) ? "cached" : "failed", edit);
        report(RunTask(SaveToServerCoroutine(present)) ? "saved" : "failed", edit);
    }
}

TEST_F(Saving, SurvivesKillsOfTheApplication)
{
    constexpr int Kills = 200;
    const Job job{TempFolder() + "/first", m_server.DirectUrl(), ApplicationContainer::LicenseLoginData,
                  ApplicationContainer::ApplicationId, m_present->Id};
    qputenv("VELANTO_JOB", Json::ToText(job));
    // The killed processes leave their own temporary folders behind.
    qputenv("TMPDIR", TempFolder().toUtf8());

    QHash<QByteArray, int> reported;
    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {"--gtest_also_run_disabled_tests", "--gtest_filter=SavingProcess.*"});
        QByteArray output;
        while (!(output += process.readAll()).contains("ready"))
            ASSERT_TRUE(process.waitForReadyRead(60'000)) << process.readAllStandardError().constData();
        ASSERT_FALSE(process.waitForFinished(m_random.bounded(800)))
            << process.readAllStandardError().constData();
        process.kill();
        process.waitForFinished();
        for (const QByteArray& line : (output + process.readAll()).split('\n'))
            reported[line.split(' ').first()] = line.split(' ').last().toInt();

        PathOf::Initialize(job.DataDir);
        ExpectEveryRecordToRead();
        EXPECT_GE(ReadLocalCopy(m_present->Id)->Name.toInt(), reported["cached"]);
        ExpectTheServerToHave(reported["saved"]);
    }
    EXPECT_FALSE(reported.contains("failed"));
    EXPECT_GT(reported["saved"], 0);
    std::printf("%d kills of the application over %d edits\n", Kills, reported["cached"]);
}

TEST_F(Saving, SurvivesKillsOfTheServer)
{
    constexpr int Kills = 50;
    int saved = 0;
    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        SwitchToDevice("first");
        {
            const std::jthread killer([process = m_server.ProcessId(), delay = m_random.bounded(800)] {
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                ::kill(static_cast<pid_t>(process), SIGKILL);
            });
            for (int edit = Edit(*m_present); RunTask(SaveToServerCoroutine(m_present));
                 edit = Edit(*m_present))
                saved = edit;
        }
        m_server.Stop();
        m_server.Start();

        sqlite3* database = nullptr;
        sqlite3_open(qPrintable(m_server.DatabaseFile()), &database);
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
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || mount("disk", disk, "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "Mounting needs root.";
    SwitchToDevice("disk");
    const int kept = Edit(*m_present);
    ASSERT_TRUE(SaveToCache(*m_present));

    const auto expectErrors = [&] {
        m_present->Name = "lost";
        EXPECT_FALSE(SaveToCache(*m_present));
        EXPECT_FALSE(SaveToDisk(*m_present));
        EXPECT_FALSE(
            RunTask(FileWizard::ImportFileCoroutine(FileFormat::png, WritePicture("new.png", Qt::red))));
        ExpectEveryRecordToRead();
        EXPECT_EQ(ReadLocalCopy(m_present->Id)->Name.toInt(), kept);
    };
    if (QFile filler(disk + "/filler"); filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        filler.write(QByteArray(1 << 20, 'x'));
    expectErrors();

    ASSERT_TRUE(QFile::remove(disk + "/filler"));
    ASSERT_EQ(mount(nullptr, disk, nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    expectErrors();
    umount2(disk, MNT_DETACH);
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
