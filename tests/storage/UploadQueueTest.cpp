/*
 * Drives the upload queue end to end against a test server and checks what survives restarts,
 * refused requests, account changes and edits made during a transfer. A typical test creates media
 * on a simulated device, which queues it, then signs in to let the queue run, and steps until a
 * state, an event or a text on screen appears. Request counts on the server tell what was sent,
 * and reading the file back on another device tells whether its content arrived. The queue, the
 * login flag, the language and the data paths are static state, so the order of device switches,
 * sign-ins and injected failures inside a test matters.
 */
#include "core/config/InitConfig.h"
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "server/session/ApplicationContainer.h"
#include "storage/editing/StorageValidators.h"
#include "storage/files/MediaLoading.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/MediaStore.h"
#include "storage/forms/ServerForms.h"
#include "storage/uploads/UploadAnimator.h"
#include "storage/uploads/UploadRequests.h"
#include "storage/uploads/WebLoadingUINotifier.h"
#include "support/TestWindow.h"
#include "support/storage/SampleMedia.h"
#include "support/storage/SignedInDevice.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

#include <sys/inotify.h>
#include <unistd.h>

namespace Dravik::VelantoConnect {

namespace {

using namespace Testing;

// Starts signed out, so that a test can fill the queue and arrange server failures before the
// first transfer. Setting IsLoggedIn to true, or SignIn, is then the start signal.
class UploadQueue : public SignedInDevice
{
protected:
    UploadQueue() { ApplicationContainer::IsLoggedIn = false; }

    // Signs in first, because GetForWeb gives false while signed out. The flag stays true
    // afterwards, so a test that wants to queue more work unsent has to clear it again. Returning
    // the same pointer lets a call wrap the creation of the file.
    static DFilePtr Uploaded(const DFilePtr& file)
    {
        ApplicationContainer::IsLoggedIn = true;
        EXPECT_TRUE(RunTask(GetForWeb(file)));
        return file;
    }

    // Makes a bare key for lookups: with CacheId alone it can stand for a file whose server Id is
    // not known to the test.
    static DFilePtr ByLocalId(int cacheId)
    {
        const auto file = std::make_shared<DFile>();
        file->CacheId = cacheId;
        return file;
    }

    // On the first use in a test the "other" folder has no copy, so the content has to come from
    // the server. The call leaves "other" as the current device, and a test that goes on with the
    // first one must switch back.
    DFilePtr AsAnotherDeviceSees(int id)
    {
        SwitchToDevice("other");
        const DFilePtr file = RunTask(FileWizard::GetDFile(id));
        RunTask(LoadDataCoroutine(file));
        return file;
    }

    QObject m_listener;
};

TEST_F(UploadQueue, SurvivesARestartInOrderAndSendsOneAtATime)
{
    const DFilePtr first = ImportPicture(Qt::red);
    const DFilePtr second = ImportPicture(Qt::green);
    // After the restart the queue is read from disk. The check of second->HasUploaded() below
    // therefore shows that the result of a transfer still reaches the object that the active
    // presentation holds as its logo.
    Static::ActivePresent = std::make_shared<PresentData>(PresentData{.Id = 1, .Logo = second});
    SwitchToDevice("first");

    QStringList events;
    // Pairs the files left with the requests the server has had at that moment, so the joined text
    // shows how the two are interleaved.
    EventManager::OnFileUploadStatusChanged.Attach(&m_listener, [&](UploadStatus status) {
        events << QString("%1 left, %2 sent")
                      .arg(status.FilesLeft)
                      .arg(m_server.RequestCount("/api/file/upload"));
    });
    EventManager::OnFileUploadStopped.Attach(&m_listener, [&] { events << "stopped"; });
    ApplicationContainer::IsLoggedIn = true;
    ASSERT_TRUE(StepUntil([&] { return events.contains("stopped"); }));

    // There are two events per file, one before its request and one after it. The first file goes
    // from "2 left, 0 sent" to "1 left, 1 sent", the second from "1 left, 1 sent" to "0 left, 2
    // sent". If both went out together, the sent count would run ahead of the files left.
    EXPECT_EQ(events.join("; "), "2 left, 0 sent; 1 left, 1 sent; 1 left, 1 sent; 0 left, 2 sent; stopped");
    EXPECT_TRUE(second->HasUploaded());
    // Asking for the first file again must not send it a second time, which the count of 2 below
    // checks. Its smaller Id shows that it was stored before the second one.
    EXPECT_LT(Uploaded(first)->Id, second->Id);
    EXPECT_EQ(m_server.RequestCount("/api/file/upload"), 2);
}

TEST_F(UploadQueue, UpdatesThatWaitedAtExitGoOutWithTheirContent)
{
    const int firstId = Uploaded(MakeTextFile("one"))->Id;
    const int secondId = Uploaded(MakeTextFile("two"))->Id;
    SwitchToDevice("second");
    ApplicationContainer::IsLoggedIn = false;
    for (const int id : {firstId, secondId}) {
        // GetDFile brings the record without the content, so this device has nothing to send along
        // with the new description. The content must be fetched before the update goes out, and
        // the check for "two" at the end would fail if it were lost on the way.
        const DFilePtr neverLoaded = RunTask(FileWizard::GetDFile(id));
        neverLoaded->Description = "described";
        SaveToServer(neverLoaded, true);
    }

    // Switching to the name already in use acts as a restart. The queue is read from the folder
    // again, so both updates must have been stored when they were queued.
    SwitchToDevice("second");
    EXPECT_EQ(FileWizard::UploadList.size(), 2u);
    ApplicationContainer::IsLoggedIn = true;
    ASSERT_TRUE(FinishUploads());
    EXPECT_EQ(RunTask(FileWizard::GetDFile(firstId))->Description, "described");

    const DFilePtr seen = AsAnotherDeviceSees(secondId);
    EXPECT_EQ(seen->Description, "described");
    EXPECT_EQ(seen->DataString, "two");
}

TEST_F(UploadQueue, AnUpdateWithoutDataSendsNothing)
{
    const DFilePtr file = Uploaded(MakeTextFile("content"));
    // With the local content deleted and downloads refused, there is no source left for the
    // content. The queue must still come to an end, with UploadError set on the file, rather than
    // send an update with nothing in it or wait for ever.
    QFile::remove(ReadDataPath(*file));
    m_server.FailAlways("/api/file/download", Failure::Status500);

    SaveToServer(file, true);
    ASSERT_TRUE(FinishUploads());

    EXPECT_TRUE(file->UploadError);
    EXPECT_EQ(m_server.RequestCount("/api/file/update"), 0);
}

TEST_F(UploadQueue, AnEditDuringTheTransferFollowsIt)
{
    const DFilePtr file = MakeTextFile("draft");
    SaveToServer(file, false);
    ApplicationContainer::IsLoggedIn = true;
    ASSERT_TRUE(StepUntil([&] { return IsUploadingNow(*file); }));

    // The edit is made through a second object while the transfer runs with the first. Whatever
    // that transfer carried, "final" has to end up on the server under the Id that the first
    // object received.
    const DFilePtr twin = file->GetNew();
    twin->DataString = "final";
    ASSERT_TRUE(SaveData(twin, false));
    ASSERT_TRUE(FinishUploads());

    EXPECT_EQ(AsAnotherDeviceSees(file->Id)->DataString, "final");
}

TEST_F(UploadQueue, ATextChangedElsewhereIsFetchedAgain)
{
    const DFilePtr file = Uploaded(MakeTextFile("old"));
    // This first look also leaves a copy of "old" on the other device. Without that copy the last
    // check would prove nothing about replacing outdated content.
    EXPECT_EQ(AsAnotherDeviceSees(file->Id)->DataString, "old");

    SwitchToDevice("first");
    file->DataString = "new";
    ASSERT_TRUE(SaveData(file, true));
    ASSERT_TRUE(FinishUploads());

    SwitchToDevice("other");
    const DFilePtr seen = RunTask(FileWizard::GetDFile(file->Id));
    RunTask(LoadPreviewDataCoroutine(seen));
    RunTask(LoadDataCoroutine(seen));
    EXPECT_EQ(seen->DataString, "new");
}

TEST_F(UploadQueue, ARefusedPreviewLeavesWhatTheRecordKnows)
{
    const DFilePtr uploaded = ImportPicture(Qt::red);
    uploaded->Description = "on the server";
    Uploaded(uploaded);
    SwitchToDevice("other");
    // An icon arrives with its stored fields, and this device has no record file of it yet.
    const auto icon = std::make_shared<DFile>();
    icon->Id = uploaded->Id;
    icon->Format = FileFormat::png;
    icon->Description = "in the presentation";

    // FailOnce spends itself on the first call below. An error answer must not be taken for an
    // empty record, so Description and Format have to keep the values the icon came with.
    m_server.FailOnce("/api/file/preview", Failure::ErrorNumber);
    RunTask(InitializeCoroutine(icon));
    EXPECT_EQ(icon->Description, "in the presentation");
    EXPECT_EQ(icon->Format, FileFormat::png);

    // The refusal must not be remembered either: the same object asks again and now takes over the
    // description from the server.
    RunTask(InitializeCoroutine(icon));
    EXPECT_EQ(icon->Description, "on the server");
}

TEST_F(UploadQueue, CancellingATransferLeavesARunningImportAlone)
{
    const DFilePtr stuck = ImportPicture(Qt::red);
    // A silent server never answers this request, so the transfer stays in flight until it is
    // cancelled.
    m_server.FailOnce("/api/file/upload", Failure::Silence);
    ApplicationContainer::IsLoggedIn = true;
    ASSERT_TRUE(StepUntil([&] { return m_server.RequestCount("/api/file/upload") == 1; }));

    DFilePtr video;
    FileWizard::ImportFile(FileFormat::mp4, FixturePath("blue.mp4"),
                           [&](const DFilePtr& file) { video = file; });
    // The cancel has to fall while the import is running, as otherwise the test would pass without
    // the two ever overlapping.
    ASSERT_TRUE(StepUntil([] { return FileWizard::IsImporting(); }));
    FileWizard::Cancel(stuck);

    // The callback sets the pointer when the import ends, so it is null until then and must be
    // tested first. The upload of the video also shows that the queue moves on past the cancelled
    // transfer.
    ASSERT_TRUE(StepUntil([&] { return video && video->HasUploaded(); }));
    EXPECT_FALSE(FileWizard::IsImporting());
    EXPECT_FALSE(stuck->HasUploaded());
    EXPECT_TRUE(FileWizard::UploadList.empty());
}

TEST_F(UploadQueue, TheWindowGoesWithItsButton)
{
    ImportPicture(Qt::red);
    InitConfig::SetIsTurkish(true);
    // The button sits in a Loader, so setting hasButton to false destroys it while its window is
    // open. The DialogLayer is outside the Loader and stays, which is why the window could remain
    // if nothing closed it.
    const TestWindow window(R"(import QtQuick; import Velanto.Ui; import Velanto.Storage
        Item {
            property alias hasButton: screen.active
            Loader { id: screen; sourceComponent: UploadsWindowButton {} }
            DialogLayer {}
        })");
    window.Click("Yüklemeler");
    window.WaitFor("Yüklemeyi iptal et");

    window.Root()->setProperty("hasButton", false);
    StepFrames(5);

    EXPECT_FALSE(window.Find("Kapat"));
}

TEST_F(UploadQueue, WaitingForAnUploadEndsWithoutAServer)
{
    const DFilePtr file = ImportPicture(Qt::red);
    const MediaBoxPtr box = MakeBox(MediaType::Picture, {file});
    // Waiting while signed out has to end with false instead of hanging. The file stays queued, so
    // the box still counts as uploading and not as suspended.
    EXPECT_FALSE(RunTask(GetForWeb(file)));
    // A validator call returns a function, and the second pair of parentheses runs it, so the
    // state is read at that moment. After the cancel below the two answers swap.
    EXPECT_TRUE(IsDFileUploadingValidator(box)() && !IsDFileSuspendedValidator(box)());

    FileWizard::Cancel(file);
    EXPECT_TRUE(!IsDFileUploadingValidator(box)() && IsDFileSuspendedValidator(box)());
}

TEST_F(UploadQueue, TheUserSeesCancelsAndRetriesUploads)
{
    const DFilePtr stuck = ImportPicture(Qt::red);
    const DFilePtr refused = ImportPicture(Qt::green);
    // Declared before the window, so it is destroyed after the QML that points to it. It reaches
    // the badge through the animator alias, which the initial property fills.
    UploadAnimator badge;
    badge.Init(stuck);
    const TestWindow window(R"(import QtQuick; import Velanto.Ui; import Velanto.Storage
        Rectangle {
            property alias animator: badge.animator
            color: Theme.background
            UploadBadge { id: badge; x: 700; y: 12; animator: null }
            UploadNotifier { x: 900; y: 16 }
            UploadsWindowButton { x: 1200; y: 8 }
            DialogLayer { anchors.fill: parent }
        })",
                            {{"animator", QVariant::fromValue(&badge)}});
    window.WaitFor("Waiting for upload");

    m_server.FailOnce("/api/file/upload", Failure::Silence);
    ApplicationContainer::IsLoggedIn = true;
    // This label is Turkish in the English interface too, as the notifier test further down also
    // expects.
    window.WaitFor("Kalan dosya: 2");
    window.Click("Uploads");
    const QPoint row = window.CenterOf(stuck->Name + " (Uploading Now)");
    window.Screenshot("uploads");

    // Must be set before the cancel: cancelling the stuck file lets the next one go out, and that
    // request is the one meant to fail.
    m_server.FailOnce("/api/file/upload", Failure::Status500);
    // The button text can occur once per row, so the click takes its x from a button and its y
    // from the row of the stuck file.
    window.ClickAt({window.CenterOf("Cancel upload").x(), row.y()});
    window.WaitFor("No uploads waiting");
    window.WaitFor(STR::AnErrorOccuredWhileUploadingAMediaFile());
    window.Screenshot("uploads-retry");
    EXPECT_TRUE(FileWizard::UploadList.empty());
    window.Click("Yes");
    ASSERT_TRUE(StepUntil([&] { return refused->HasUploaded(); }));
    EXPECT_FALSE(stuck->HasUploaded());
    // Cancelling gives up the transfer and not the picture, whose content has to remain on the
    // device.
    EXPECT_TRUE(IsLocalDataReady(*stuck));
    window.WaitFor("No uploads waiting");
    window.Screenshot("uploads-empty");
    window.Click("Close");
    EXPECT_FALSE(window.Find("No uploads waiting"));
    // One request that was never answered, one refused with status 500 and one sent after "Yes"
    // make 3. The cancelled file adds no further one.
    EXPECT_EQ(m_server.RequestCount("/api/file/upload"), 3);
}

TEST_F(UploadQueue, WhatFailedInAPassIsOfferedOnceAndGoesAgainAsTheTransferItWas)
{
    const TestWindow window(
        "import QtQuick; import Velanto.Ui\nItem { DialogLayer { anchors.fill: parent } }");
    const DFilePtr text = Uploaded(MakeTextFile("old"));
    ApplicationContainer::IsLoggedIn = false;
    const DFilePtr picture = ImportPicture(Qt::red);
    text->DataString = "new";
    ASSERT_TRUE(SaveData(text, true));
    const DFilePtr gone = ImportPicture(Qt::green);
    ASSERT_TRUE(QFile::remove(ReadDataPath(*gone)));
    m_server.FailAlways("/api/file/upload", Failure::Status500);
    m_server.FailAlways("/api/file/update", Failure::Status500);

    ApplicationContainer::IsLoggedIn = true;
    // The 2 stands for the picture and the changed text, which can be tried again. The file
    // without content is left out of that number and gets its own sentence, as another try could
    // not help it.
    const QString question =
        STR::Format(STR::ErrorsWhileUploadingMediaFiles(), 2) + "\n\n" + STR::UnsentFileIsGone();
    window.WaitFor(question);
    // While the question is open, the failed files have left the queue but are held back, so that
    // "Yes" can bring them back.
    EXPECT_TRUE(FileWizard::UploadList.empty());
    EXPECT_EQ(FileWizard::HeldBackCount(), 2);
    // Comes before the click, because "Yes" sends the files again and they would otherwise fail
    // once more.
    m_server.StopFailing();
    window.Click("Yes");
    ASSERT_TRUE(FinishUploads());
    EXPECT_TRUE(picture->HasUploaded());
    EXPECT_FALSE(gone->HasUploaded());
    // The text failed once and went again as an update, which makes 2. The 3 uploads are the first
    // one of the text, the refused picture and its second try, so the text was not sent as a new
    // file.
    EXPECT_EQ(m_server.RequestCount("/api/file/update"), 2);
    EXPECT_EQ(m_server.RequestCount("/api/file/upload"), 3);
    EXPECT_EQ(AsAnotherDeviceSees(text->Id)->DataString, "new");

    // No leaves it out of the queue, also at the next start, and on the device.
    SwitchToDevice("first");
    // The login flag is still set at this point, so the import below starts its transfer by itself
    // and the failure has to be ready before it.
    m_server.FailOnce("/api/file/upload", Failure::Status500);
    const DFilePtr refused = ImportPicture(Qt::blue);
    window.WaitFor(STR::AnErrorOccuredWhileUploadingAMediaFile());
    window.Click("No");
    EXPECT_TRUE(FileWizard::UploadList.empty());
    EXPECT_EQ(FileWizard::HeldBackCount(), 0);
    // A second switch to the same device is the restart that would bring the refused file back if
    // it were still in the stored list.
    SwitchToDevice("first");
    EXPECT_TRUE(FileWizard::UploadList.empty());
    EXPECT_FALSE(refused->HasUploaded());
    EXPECT_TRUE(IsLocalDataReady(*refused));
}

TEST_F(UploadQueue, TheQuestionAboutSeveralFailedFilesIsAskedInTurkish)
{
    InitConfig::SetIsTurkish(true);
    // A failed ASSERT returns from the test early, and the language is shared by the tests, so a
    // guard restores it on the way out.
    const auto inEnglishAgain = qScopeGuard([] { InitConfig::SetIsTurkish(false); });
    const TestWindow window(
        "import QtQuick; import Velanto.Ui\nItem { DialogLayer { anchors.fill: parent } }");
    const DFilePtr red = ImportPicture(Qt::red);
    const DFilePtr green = ImportPicture(Qt::green);
    const DFilePtr gone = ImportPicture(Qt::blue);
    ASSERT_TRUE(QFile::remove(ReadDataPath(*gone)));
    m_server.FailAlways("/api/file/upload", Failure::Status500);

    ApplicationContainer::IsLoggedIn = true;
    // Spelled out here instead of taken from STR, so that the wording and the number are checked
    // too. Of three queued pictures, two are refused and counted, and the third has lost its
    // content and is mentioned apart.
    window.WaitFor("2 medya dosyası sunucuya yüklenemedi, tekrar denemek ister misiniz?\n\n"
                   "Bir medya dosyası artık bu cihazda bulunmadığı için yükleme listesinden çıkarıldı.");
    m_server.StopFailing();
    window.Click("Evet");
    ASSERT_TRUE(FinishUploads());
    EXPECT_TRUE(red->HasUploaded() && green->HasUploaded());
    EXPECT_FALSE(gone->HasUploaded());
}

TEST_F(UploadQueue, AFileGoesUpOnlyUnderTheAccountThatQueuedItAndWaitsForItsSignIn)
{
    // Ayşe's picture is on its way when she signs out, and Burak signs in next on this device.
    ApplicationContainer::IsLoggedIn = true;
    m_server.FailOnce("/api/file/upload", Failure::Silence);
    const int hers = ImportPicture(Qt::red)->CacheId;
    ASSERT_TRUE(StepUntil([&] { return m_server.RequestCount("/api/file/upload") == 1; }));
    ApplicationContainer::IsLoggedIn = false;
    // Gives the queue a chance to notice the sign-out before the next account comes in.
    StepFrames(2);
    m_server.SignIn(Burak);

    QStringList counted;
    EventManager::OnFileUploadStatusChanged.Attach(
        &m_listener, [&](UploadStatus status) { counted << QString::number(status.FilesLeft); });
    const DFilePtr his = ImportPicture(Qt::green);
    ASSERT_TRUE(StepUntil([&] { return his->HasUploaded(); }));
    // Time in which her file could wrongly go out under his account. Without it, the count of 2
    // below, her unanswered request and his own, would prove little.
    StepSeconds(2);
    // Her waiting file must not show in his numbers: he sees 1 left and then 0, where counting
    // both would begin with 2.
    EXPECT_EQ(counted.join(' '), "1 0");
    EXPECT_EQ(m_server.RequestCount("/api/file/upload"), 2);
    // The entry is still in the list, but the lookup and the window below must treat it as absent
    // for the account that is signed in.
    ASSERT_EQ(FileWizard::UploadList.size(), 1U);
    EXPECT_FALSE(GetDFileFromUploadList(ByLocalId(hers)));
    const TestWindow window(R"(import QtQuick; import Velanto.Ui; import Velanto.Storage
        Item { UploadsWindowButton {} DialogLayer { anchors.fill: parent } })");
    window.Click("Uploads");
    window.WaitFor("No uploads waiting");

    // Kept through a restart, it goes up once she is back.
    SwitchToDevice("first");
    m_server.SignIn(Ayse);
    // Looked up again because the restart rebuilt the queue from disk. With its owner signed in,
    // the same key now finds the entry.
    const DFilePtr queued = GetDFileFromUploadList(ByLocalId(hers));
    ASSERT_TRUE(queued);
    ASSERT_TRUE(FinishUploads());
    EXPECT_EQ(m_server.RequestCount("/api/file/upload"), 3);
    EXPECT_TRUE(IsLocalDataReady(*AsAnotherDeviceSees(queued->Id)));
}

TEST_F(UploadQueue, AFailedFileIsAskedAboutOnlyToTheAccountThatQueuedIt)
{
    const TestWindow window(
        "import QtQuick; import Velanto.Ui\nItem { DialogLayer { anchors.fill: parent } }");
    const QString question = STR::AnErrorOccuredWhileUploadingAMediaFile();
    m_server.FailOnce("/api/file/upload", Failure::Status500);
    ApplicationContainer::IsLoggedIn = true;
    const int hers = ImportPicture(Qt::red)->CacheId;
    window.WaitFor(question);

    // Her question is still open when Burak signs in, and his answer does nothing to her file.
    ApplicationContainer::IsLoggedIn = false;
    StepFrames(2);
    m_server.SignIn(Burak);
    window.Click("Yes");
    (void)StepUntil([&] { return m_server.RequestCount("/api/file/upload") > 1; }, 3);
    // The wait above is expected to run out, so its result is dropped and the count decides: the
    // one request is hers, which failed before he signed in.
    EXPECT_EQ(m_server.RequestCount("/api/file/upload"), 1);
    EXPECT_FALSE(window.Find(question));
    EXPECT_EQ(FileWizard::HeldBackCount(), 0);

    m_server.SignIn(Ayse);
    // The question has to come back for its owner, so his "Yes" may neither send her file nor
    // discard it.
    window.WaitFor(question);
    window.Click("Yes");
    ASSERT_TRUE(FinishUploads());
    // The number kept in the test is the local id. The Id given by the server is read from the
    // record on disk, where 0 would mean that the file has none.
    const int id = ReadRecordFile(DFilePath_CacheId(*ByLocalId(hers)))->Id;
    ASSERT_NE(id, 0);
    EXPECT_TRUE(IsLocalDataReady(*AsAnotherDeviceSees(id)));
}

TEST_F(UploadQueue, AQueueStoredWithoutOwnersGoesUpUnderTheFirstAccountThatSignsIn)
{
    const DFilePtr picture = ImportPicture(Qt::red);
    QJsonObject stored = QJsonDocument::fromJson(FileManager::ReadAllBytes(PathOf::UploadListFile)).object();
    // take returns the value and removes the key, so this line both checks that one owner was
    // stored and leaves a list without owners.
    ASSERT_EQ(stored.take("QueuedBy").toArray().size(), 1);
    FileManager::WriteAllBytes(PathOf::UploadListFile, QJsonDocument(stored).toJson());

    // The program is killed while the file is on its way: Burak has taken it all the same.
    SwitchToDevice("first");
    m_server.FailOnce("/api/file/upload", Failure::Silence);
    m_server.SignIn(Burak);
    // At this moment no answer has come, and the switch below drops the running state. The new
    // owner must therefore be on disk before the request goes out, or the next account to sign in
    // would take the file.
    ASSERT_TRUE(StepUntil([&] { return m_server.RequestCount("/api/file/upload") == 1; }));
    ApplicationContainer::IsLoggedIn = false;
    SwitchToDevice("first");
    m_server.SignIn(Ayse);
    StepSeconds(2);
    EXPECT_EQ(m_server.RequestCount("/api/file/upload"), 1);
    EXPECT_EQ(OwnTransferCount(), 0);

    m_server.SignIn(Burak);
    ASSERT_TRUE(FinishUploads());
    // The unanswered request before the restart and the repeated one after it.
    EXPECT_EQ(m_server.RequestCount("/api/file/upload"), 2);
    const int id = ReadRecordFile(DFilePath_CacheId(*picture))->Id;
    ASSERT_NE(id, 0);
    EXPECT_TRUE(IsLocalDataReady(*AsAnotherDeviceSees(id)));
}

/// Counts the times that a file in the folder was replaced, as a safe write replaces it.
class Replacements
{
public:
    // Watches the folder and not the file, because a watch follows the inode: after a rename over
    // the name it would still hang on the old file. IN_NONBLOCK lets Count return when no event is
    // waiting.
    Replacements(const QString& folder, QString name)
        : m_name(std::move(name))
        , m_inotify(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(m_inotify, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    // The object owns the descriptor and closes it at the end; a copy would close it a second
    // time.
    Replacements(const Replacements&) = delete;
    Replacements& operator=(const Replacements&) = delete;
    ~Replacements() { close(m_inotify); }

    // Takes the events that are waiting and adds them to a running total since construction, so a
    // later call includes the earlier ones.
    int Count()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        // Once the queue of events is empty, the non-blocking read returns -1, which ends the
        // loop.
        for (ssize_t length; (length = read(m_inotify, buffer, sizeof buffer)) > 0;) {
            for (ssize_t offset = 0; offset < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
                // Other files in the folder send events too, and so does closing a file after
                // writing. Counting moves onto the name alone makes a write to a temporary file
                // followed by a rename count once.
                if (event->len > 0 && QString::fromUtf8(event->name) == m_name && (event->mask & IN_MOVED_TO))
                    ++m_count;
                // Events have no fixed size: len covers the name with its padding. With the
                // 16-byte header and a len of 32, the next event starts 48 bytes further on.
                offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return m_count;
    }

private:
    QString m_name;
    int m_inotify;
    int m_count = 0;
};

TEST_F(UploadQueue, ALongQueueOfMissingFilesIsDroppedWithOneWordAndOneWriteAndLeavesNoRecords)
{
    constexpr int Entries = 2000;
    const TestWindow window(
        "import QtQuick; import Velanto.Ui\nItem { DialogLayer { anchors.fill: parent } }");
    // Written by hand with local ids 1 to 2000, for which no content exists. The list names no
    // owners, so the account that signs in next takes it.
    QByteArray queue = R"({"UploadList": [)";
    for (int index = 1; index <= Entries; ++index)
        queue += QString(R"({"Id":0,"CacheId":%1,"Format":2,"Name":"n%1"},)").arg(index).toUtf8();
    queue.chop(1);
    FileManager::WriteAllBytes(PathOf::UploadListFile, queue + "]}");
    const QStringList recordsBefore = QDir(PathOf::DFilesFolder).entryList(QDir::Files);
    SwitchToDevice("first");
    ASSERT_EQ(FileWizard::UploadList.size(), Entries);

    // Created after the list was written and loaded, so that just the writes caused by the sign-in
    // are counted.
    Replacements writes(QFileInfo(PathOf::UploadListFile).path(),
                        QFileInfo(PathOf::UploadListFile).fileName());
    ApplicationContainer::IsLoggedIn = true;
    const QString word = STR::Format(STR::UnsentFilesAreGone(), Entries);
    window.WaitFor(word, 60);
    // Lets late writes arrive, as one write per dropped entry might still be going on when the
    // message appears.
    StepSeconds(1);
    EXPECT_EQ(writes.Count(), 1);
    EXPECT_TRUE(FileWizard::UploadList.empty());
    EXPECT_EQ(FileWizard::HeldBackCount(), 0);
    EXPECT_EQ(QDir(PathOf::DFilesFolder).entryList(QDir::Files), recordsBefore);

    window.Click("OK");
    EXPECT_FALSE(window.Find(word));
    SwitchToDevice("first");
    EXPECT_TRUE(FileWizard::UploadList.empty());
}

TEST(UploadNotifier, ShowsTheLastFileInTheUsersNumbersUntilTheQueueStops)
{
    // 1,500,000 bytes are shown as 1.50 MB, so a megabyte is 1,000,000 bytes here, with a decimal
    // comma in Turkish. Ending with the English case also leaves the shared language in English.
    for (const auto& [isTurkish, size, files] :
         {std::tuple{true, "1,50 MB", "Kalan dosya: 3"}, {false, "1.50 MB", "Kalan dosya: 3"}}) {
        InitConfig::SetIsTurkish(isTurkish);
        WebLoadingUINotifier notifier;
        EventManager::OnFileUploadStatusChanged.Raise({1'500'000, 3});
        // A status with size 0, as after a finished transfer, must change neither label: they stay
        // at the 3 files and the size of the event before, and busy holds until the queue stops.
        EventManager::OnFileUploadStatusChanged.Raise({0, 2});

        EXPECT_EQ(notifier.property("sizeLeft").toString(), size);
        EXPECT_EQ(notifier.property("filesLeft").toString(), files);
        EXPECT_TRUE(notifier.property("busy").toBool());
        EventManager::OnFileUploadStopped.Raise();
        EXPECT_FALSE(notifier.property("busy").toBool());
    }
}

} // namespace

} // namespace Dravik::VelantoConnect
