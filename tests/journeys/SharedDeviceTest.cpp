#include "core/files/FileManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "home/list/PresentListController.h"
#include "server/data/DataServer.h"
#include "server/session/ConnectionStatus.h"
#include "storage/files/MediaPaths.h"
#include "storage/presents/PresentFiles.h"
#include "storage/uploads/FileWizard.h"
#include "support/TestEnvironment.h"
#include "support/app/EditingApp.h"
#include "support/home/HomeSteps.h"
#include "support/storage/SampleMedia.h"
#include "ui/progress/ProgressBar.h"

namespace Dravik::VelantoConnect::Testing {
namespace {

const QString Draft = "Gizli taslak";
const QString Saved = "Kadıköy";

QStringList SceneNames(const PresentData& present)
{
    QStringList names;
    for (const ScenePtr& scene : present.GetScenes())
        names << scene->Name;
    return names;
}

/// From the home screen or the editor.
void SignOut(const AppDriver& app)
{
    if (app.Find("Home")) {
        app.Click("Home");
        app.WaitForScreen(STR::SceneHome());
        WaitForOverlayToEnd();
    }
    app.Click("Sign Out");
    app.Click("Yes");
    app.WaitForScreen(STR::SceneLogin());
}

void GoOffline(const AppDriver& app)
{
    app.Click("Continue Offline");
    app.WaitForScreen(STR::SceneHome());
    WaitForOverlayToEnd();
}

void SignInAs(const SignedInApp& app, const TestUser& user)
{
    EnterCredentials(app, user);
    app.WaitForHome();
}

/// Plays the presentation, which shows the scene of that name and not the other.
void PlayAndClose(const AppDriver& app, const QString& presentName, const QString& shown = Saved,
                  const QString& hidden = Draft)
{
    ClickInRow(app, presentName, "Play");
    app.WaitForScreen(STR::ScenePresenter());
    WaitForOverlayToEnd();
    EXPECT_TRUE(SceneNames(*Static::ActivePresent).contains(shown));
    EXPECT_FALSE(SceneNames(*Static::ActivePresent).contains(hidden));
    app.Click("Close the presentation");
    app.WaitForScreen(STR::SceneHome());
    WaitForOverlayToEnd();
}

/// Ayşe renames a scene of "Tour", which she shares with Burak, and signs out without saving it to the
/// server; then Burak uses the same device.
TEST(SharedDevice, AnAccountNeverSeesPlaysCopiesOrSendsAnotherAccountsUnsavedEdits)
{
    LocalServerFixture server({Ayse, Burak});
    const EditingApp app(server, {.Device = "shared"},
                         [](PresentData& present) { present.GetScenes().back()->Name = Saved; });
    const int tourId = Static::ActivePresent->Id;
    ASSERT_TRUE(RunTask(Process(DataServer_SetPresentShare{tourId, {2}})));
    app.OpenScene("Housing", Saved);
    app.Fill(STR::SceneName(), Draft);
    app.Press(Qt::Key_Return);
    SignOut(app);

    SignInAs(app, Burak);
    PlayAndClose(app, "Tour");

    OpenInEditor(app, "Tour");
    EXPECT_TRUE(SceneNames(*Static::ActivePresent).contains(Saved));
    EXPECT_FALSE(SceneNames(*Static::ActivePresent).contains(Draft));
    app.Click("Home");
    app.WaitForHome();

    const int addsBefore = server.RequestCount("/api/present/add");
    const int scenesBefore = server.RequestCount("/api/scene/new");
    ChooseFromRowMenu(app, "Tour", "Duplicate");
    AnswerNamePrompt(app, "Burak's tour");
    app.Click("No");
    app.WaitFor("presentation:Burak's tour");
    WaitForOverlayToEnd();
    EXPECT_EQ(SceneNames(*PresentListController::LoadedPresentations.back()).count(Saved), 1);
    EXPECT_EQ(server.RequestCount("/api/present/add"), addsBefore + 1);
    EXPECT_EQ(server.RequestCount("/api/scene/new"), scenesBefore + 6);
    for (const ReceivedRequest& request : server.Requests())
        EXPECT_FALSE(request.Body.contains(Draft.toUtf8())) << request.Target.toStdString();

    // Her edits wait for her, whole, and open without a question: the server's version has not changed.
    SignOut(app);
    SignInAs(app, Ayse);
    OpenInEditor(app, "Tour");
    EXPECT_TRUE(SceneNames(*Static::ActivePresent).contains(Draft));
    EXPECT_EQ(app.WaitFor("presentationTitle")->property("text").toString(), "Tour*");

    // Offline, the device shows the work of the last account that signed in on it: she finds the edits that
    // she has made ready to play.
    app.Click("Home");
    app.WaitForHome();
    PlayAndClose(app, "Tour", Draft, Saved);
    SignOut(app);
    GoOffline(app);
    PlayAndClose(app, "Tour", Draft, Saved);

    // Once Burak has signed in on it, offline shows him what the server gave, and nothing of hers.
    app.Click("Sign In");
    app.WaitForScreen(STR::SceneLogin());
    SignInAs(app, Burak);
    SignOut(app);
    GoOffline(app);
    PlayAndClose(app, "Tour");

    // Nor after she has made the device forget her.
    app.Click("Sign In");
    app.WaitForScreen(STR::SceneLogin());
    SignInAs(app, Ayse);
    SignOut(app);
    if (!app.Find("Forget me"))
        app.Click("Sign In");
    app.Click("Forget me");
    GoOffline(app);
    PlayAndClose(app, "Tour");
    PresentData edits;
    ASSERT_TRUE(FileManager::FromStoredJson(edits, CachePath({.Id = tourId})));
    EXPECT_TRUE(SceneNames(edits).contains(Draft));
}

/// Ayşe adds a photo while the data server cannot be reached, and signs out; then Burak signs in on the same
/// device, and the server is back.
TEST(SharedDevice, AFileQueuedBeforeASignOutGoesUpOnlyUnderItsOwner)
{
    LocalServerFixture server({Ayse, Burak});
    const EditingApp app(server, {.Device = "shared"});
    server.FailAlways(ConnectionTestEndPoint, Failure::DroppedConnection);
    ASSERT_TRUE(StepUntil([] { return !ConnectionStatus::DataServerConnection; }));
    app.OpenScene("Transport", "Roads");
    app.Click(STR::Medias());
    app.Click("Add Photo");
    app.Fill("fileName", WritePicture("photo.jpg", Qt::darkCyan));
    app.Press(Qt::Key_Return);
    ASSERT_TRUE(StepUntil([] { return !ProgressBar::instance; }));
    StepSeconds(1);
    ASSERT_EQ(FileWizard::UploadList.size(), 1U);
    SignOut(app);
    server.StopFailing();

    SignInAs(app, Burak);
    ASSERT_TRUE(StepUntil([] { return ConnectionStatus::DataServerConnection; }));
    (void)StepUntil([&] { return server.RequestCount("/api/file/upload") > 0; }, 3);
    EXPECT_EQ(server.RequestCount("/api/file/upload"), 0);
    app.Click("Uploads");
    app.WaitFor("No uploads waiting");
    app.Click("Close");

    SignOut(app);
    SignInAs(app, Ayse);
    ASSERT_TRUE(StepUntil([] { return FileWizard::UploadList.empty() && !FileWizard::DFileInProgress; }));
    EXPECT_EQ(server.RequestCount("/api/file/upload"), 1);
    OpenInEditor(app, "Tour");
    const DFilePtr photo = SceneNamed("Roads")->Medias.at(0)->MediaDatas.at(0);
    const int id = ReadRecordFile(DFilePath_CacheId(*photo))->Id;
    ASSERT_NE(id, 0);
    const auto download = RunTask(Process(DataServer_GetFile{id}));
    EXPECT_TRUE(download) << download.Message.toStdString();
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
