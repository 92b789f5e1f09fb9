/*
 * Drives the signed-in app against a local server to check that a rebound key, a new password and
 * another language take effect. A restart is played by destroying one app object and building a
 * second on the same server. In each test the server is declared before the app, so it is
 * destroyed after it.
 */
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "storage/presents/PresentSync.h"
#include "support/app/SignedInApp.h"
#include "support/home/HomeSteps.h"
#include "support/presenter/PresenterSteps.h"
#include "support/storage/SampleMedia.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

void StartPlaying(const AppDriver& app)
{
    ClickInRow(app, "Örnek sunum", "Play");
    app.WaitForScreen(STR::ScenePresenter());
    app.Click("Start the presentation");
}

TEST(ChangedSettings, AReboundKeyStepsThePresenterAfterARestart)
{
    LocalServerFixture server;
    {
        const SignedInApp app(server);
        ASSERT_TRUE(RunTask(SaveToServerCoroutine(MakeSamplePresent())));
        // The present was saved straight to the server, past the home screen, so the list is
        // refreshed before its row is looked for.
        app.Click("Refresh");
        app.WaitForHome();
        StartPlaying(app);

        app.Click("Settings");
        app.Click("Keys");
        app.Click("Next: first key");
        app.Press(Qt::Key_J);
        app.Screenshot("settings-presenter");
        EXPECT_EQ(Walk(app, Qt::Key_J, 1), "Galeri#1")
            << "The presenter's keys rest while the window is open.";
    }

    // The first app ended with the block above, so the binding to J must have outlived it.
    const SignedInApp app(server);
    StartPlaying(app);
    EXPECT_EQ(Walk(app, Qt::Key_J, 2), "Galeri#2 Galeri#3");
    // The walk before ended on Galeri#3, so the same scene here means that Right moved nothing.
    EXPECT_EQ(Walk(app, Qt::Key_Right, 1), "Galeri#3");
}

TEST(ChangedSettings, ANewPasswordWorksAtTheNextSignInAndTheOldOneDoesNot)
{
    LocalServerFixture server;
    const SignedInApp app(server);
    TestUser changed = Ayse;
    changed.Password = "yeni şifre+1";
    // Leaves "New Password" alone: it is filled once, and its text has to survive both refused
    // attempts.
    const auto submit = [&app](const QString& current, const QString& confirmation, const QString& answer) {
        app.Fill("Current Password", current);
        app.Fill("Confirm Password", confirmation);
        app.Screenshot("settings-password-" + QString::number(confirmation.size()));
        app.Click(STR::Change());
        app.WaitFor(answer);
        app.Click("OK");
    };

    app.Click("Settings");
    app.Click("Account");
    app.Click("Change Password");
    app.Fill("New Password", changed.Password);
    submit(Ayse.Password, "other", STR::PasswordsDoesNotMatch());
    EXPECT_TRUE(app.Find("Confirm Password")->property("invalid").toBool());
    // The confirmation matches now, so only the current password can be the reason for the
    // refusal.
    submit("wrong", changed.Password, STR::PasswordChangeFailed());
    submit(Ayse.Password, changed.Password, STR::PasswordChangeSuccess());
    EXPECT_FALSE(app.Find("New Password"));

    app.Click("Sign Out");
    app.Click("Yes");
    app.WaitForScreen(STR::SceneLogin());
    EnterCredentials(app, Ayse);
    app.WaitFor(STR::Wrong_UserNamePass());
    app.Click("OK");
    EnterCredentials(app, changed);
    app.WaitForHome();
}

TEST(ChangedSettings, AnotherLanguageReachesEveryPageAndTheNameTables)
{
    LocalServerFixture server;
    const SignedInApp app(server);
    Static::SetIsPasswordDeveloper(true);
    const auto visitPages = [&app] {
        // Texts are looked up at each call, so the same lambda finds the pages before and after
        // the language changes.
        app.Click(STR::Pick("Ayarlar", "Settings"));
        for (const QString& page :
             {STR::Account(), STR::Database(), STR::Keys(), STR::Graphics(), STR::Map(), STR::User()}) {
            app.Click(page);
            app.Screenshot("settings-" + page);
        }
    };

    visitPages();
    app.Scroll(app.CenterOf(STR::FixedPointSettings()), -5);
    app.Click("Language");
    app.Click("Türkçe");
    app.WaitFor("Yeni Sunum");
    StepSeconds(1);
    app.WaitForHome();

    EXPECT_FALSE(app.Find("Dil"));
    // The tables are checked in both directions, type to name and name to value; names kept from
    // the former language would fail here.
    EXPECT_EQ(STR::MarMarkerTypeName[MarkerType::Path], STR::Path());
    EXPECT_EQ(STR::TargetNodeName.ValueOf(STR::SelectedScene()), TargetNode::SelectedScene);
    visitPages();
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
