/*
 * Drives the sign-in screen from its first request to the home screen and checks what the user is
 * told when a step fails. Signing in passes through the account server's test and login, the data
 * server's address and connection, the user check and the upload limit, in that order. Tests break
 * one of these paths at a time, answer the question that appears and see where the sign-in goes
 * on. Other tests cover the offline way, the notices of the start screen, the turning globe behind
 * it, and the end of a session. InitConfig, LoginCanvas::StartNote and ApplicationContainer are
 * shared state, so a test sets what it needs before the screen opens or the sign-in begins.
 */
#include "core/config/DeploymentSettings.h"
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "home/signin/AccountEarthInitializer.h"
#include "home/signin/LoginCanvas.h"
#include "platform/loop/FrameLoop.h"
#include "platform/system/Preferences.h"
#include "platform/system/ScreenManager.h"
#include "server/account/LicenseServer.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "server/views/UserInfoView.h"
#include "support/home/HomeFixture.h"

#include <QDir>
#include <QTest>

#include <functional>
#include <numbers>

namespace Dravik::VelantoConnect::Testing {

namespace {

class SignIn : public HomeFixture
{
protected:
    // Opens the sign-in screen before each test body. A test that changes the start note has to
    // open it again to see the effect.
    SignIn() { m_window.Open(STR::SceneLogin()); }

    static bool ReachesHome()
    {
        return StepUntil([] { return ScreenManager::ActiveScreen() == STR::SceneHome(); });
    }
};

// One request of the sign-in to break: the path, the question shown when it fails, and the
// failures to put it through in turn.
struct Step
{
    QByteArray Path;
    QString Question;
    std::vector<Failure> Failures;
};

} // namespace

TEST_F(SignIn, AsksForWhatIsMissingAndRemembersTheTrimmedMail)
{
    EXPECT_FALSE(ApplicationContainer::IsLoggedIn);
    // The first Return only leads to the form; the second submits it while the mail is still
    // empty.
    m_window.Press(Qt::Key_Return);
    m_window.WaitFor("E-mail");
    m_window.Press(Qt::Key_Return);
    ExpectWarning("E-Mail is required");

    m_window.Type("  " + Ayse.Mail + " ");
    m_window.Press(Qt::Key_Return);
    ExpectWarning("Password is required");
    // The mail is stored without its spaces, and already at this point, although the sign-in
    // stopped for want of a password.
    EXPECT_EQ(Preferences::GetString("last_mail"), Ayse.Mail);

    m_window.Type("wrong");
    m_window.Screenshot("sign-in");
    m_window.Press(Qt::Key_Return);
    m_window.WaitFor("Invalid e-mail/password combination");
    StepFrames(2);
    // This Return closes the message. It must not reach the form as well, which would submit the
    // wrong password again and bring the message back.
    m_window.Press(Qt::Key_Return);
    StepFrames(5);
    EXPECT_FALSE(m_window.Find("OK"));

    m_window.Click("Forget me");
    EXPECT_FALSE(Preferences::HasKey("last_mail"));
    EXPECT_FALSE(m_window.Find("Forget me"));
    m_window.Type(Ayse.Mail);
    m_window.Press(Qt::Key_Tab);
    // The field may still hold the wrong password, so everything is selected and the typed text
    // replaces it.
    m_window.Press(Qt::Key_A, Qt::ControlModifier);
    m_window.Type(Ayse.Password);
    m_window.Click("Sign In");
    ASSERT_TRUE(ReachesHome());
    EXPECT_TRUE(ApplicationContainer::IsLoggedIn);
    EXPECT_EQ(InitConfig::Get().MaxSizePerFileInitial, 192);
}

TEST_F(SignIn, EachFailingStepOffersARetryThatResumesThere)
{
    // Shortened so that the silent answers, which end only by timeout, do not hold up the test.
    LicenseServerController::TimeoutSeconds = DataServerController::TimeoutSeconds = 1.5;
    const std::vector all{Failure::Status500, Failure::ErrorNumber, Failure::Garbage,
                          Failure::DroppedConnection, Failure::Silence};
    // Expects the step's question to be open or on its way. Each round swaps in the next failure
    // and answers Yes, which must bring the same question back. It returns with the question open
    // and the server healthy, so the caller decides how to answer.
    const auto failThenRetry = [&](const Step& step) {
        for (const Failure failure : step.Failures) {
            m_window.WaitFor(step.Question);
            EXPECT_FALSE(m_window.Find("Please Wait"));
            // Clears the previous failure first, so that exactly one kind is in force for the
            // retry.
            m_server.StopFailing();
            m_server.FailAlways(step.Path, failure);
            m_window.Click("Yes");
        }
        m_window.WaitFor(step.Question);
        m_server.StopFailing();
    };

    m_server.FailAlways("/test_endpoint.php", Failure::Status500);
    m_window.Click("Sign In");
    failThenRetry({"/test_endpoint.php", STR::Confirm_TryAgain_ConnectLicenseServer(), {Failure::Silence}});
    // Unreadable version information does not hold up the sign-in: the form appears all the same.
    m_server.FailAlways("/get-version-info.php", Failure::Garbage);
    m_window.Click("Yes");
    m_window.WaitFor("E-mail");

    // Counted before the credentials go out, for the comparison at the end.
    const int signIns = m_server.RequestCount("/rest.php");
    m_server.FailAlways("/api/connection/test", Failure::DroppedConnection);
    EnterCredentials(m_window, Ayse);
    m_window.WaitFor(STR::Error_NoAccessToDataServer());
    m_server.StopFailing();
    for (const Step& step : {Step{"/api/user/check", STR::Error_UserVerification(), all},
                             Step{"/api/settings/uploadsize", STR::Error_FailedToGetMaxUploadSize(), all}}) {
        // Armed before Yes, because Yes repeats the previous step, now healthy, and runs straight
        // on into this one.
        m_server.FailAlways(step.Path, Failure::Status500);
        m_window.Click("Yes");
        failThenRetry(step);
    }

    // Refusing another try for the upload limit does not end the sign-in; it goes on with a limit
    // of 100 Mb.
    m_window.Click("No");
    m_window.WaitFor("Max allowed media file size has been limited to 100 Mb.");
    m_window.Click("OK");
    ASSERT_TRUE(ReachesHome());
    // One login in spite of all the retries: each retry took up the failed step and did not start
    // over.
    EXPECT_EQ(m_server.RequestCount("/rest.php"), signIns + 1);

    // The values that must not be written down. Both the log and the files in the debug folder are
    // searched for them, after a run in which many requests failed.
    const DataServerRequest credentials = ApplicationContainer::Credentials();
    for (const QString& secret :
         {credentials.SessionToken, credentials.UserToken, credentials.ApplicationId, Ayse.Password}) {
        EXPECT_FALSE(LogContains(secret));
        for (const QFileInfo& dump : QDir(PathOf::DebugFolder).entryInfoList(QDir::Files))
            EXPECT_FALSE(FileManager::ReadAllText(dump.filePath()).contains(secret));
    }
}

TEST_F(SignIn, AFailingAccountServerLeavesTheWayOffline)
{
    LicenseServerController::TimeoutSeconds = 1.5;
    for (const Failure failure : {Failure::Status500, Failure::Silence}) {
        m_server.FailOnce("/rest.php", failure);
        // The form keeps its entries after a failure, so the second round only has to press the
        // button.
        if (failure == Failure::Status500)
            EnterCredentials(m_window, Ayse);
        else
            m_window.Click("Sign In");
        m_window.WaitFor("Cannot connect to server.");
        // The message has to go before the next round, which would otherwise find the old one and
        // prove nothing.
        ASSERT_TRUE(StepUntil([&] { return !m_window.Find("Cannot connect to server."); }));
    }

    m_server.FailOnce("/rest.php", Failure::Garbage);
    m_window.Click("Sign In");
    // An unreadable answer, unlike a missing one, leads to a question, which is answered No here.
    m_window.WaitFor(STR::Error_Unknown());
    m_window.Click("No");

    m_window.Click("Continue Offline");
    m_window.WaitFor("Ready to Play Presents");
    m_window.Click("Not Signed In");
    // Going offline and coming back keeps the mail that was entered.
    EXPECT_EQ(m_window.WaitFor("E-mail")->property("text"), Ayse.Mail);
}

TEST_F(SignIn, WithoutAnAccountServerToReachItSaysWhichAddressItTriedAndWhatToDo)
{
    LicenseServerController::TimeoutSeconds = 1.5;
    // Started and stopped at once, which leaves a well-formed address where nothing answers.
    FakeHttpServer closed;
    closed.Stop();
    using Origin = SignInStartNotes::Origin;
    const QString fault = "missing commas, braces, etc";
    const struct
    {
        QString Address;
        bool IsTurkish;
        Origin From;
        QString SettingsProblem;
        QString Says;
        /// Whether the notice sends the user to the settings file.
        bool NamesTheFile;
    } cases[] = {
        {"", false, Origin::SettingsFile, "", "No account server is set.", true},
        {"", true, Origin::SettingsFile, "", "Hesap sunucusu ayarlanmamış.", true},
        {closed.Url(), false, Origin::SettingsFile, "",
         "Cannot reach the account server at " + closed.Url() + '.', true},
        {closed.Url(), true, Origin::SettingsFile, "",
         closed.Url() + " adresindeki hesap sunucusuna ulaşılamadı.", true},
        {closed.Url(), false, Origin::CommandLine, "",
         "Cannot reach the account server at " + closed.Url() + ", which --account-server names", false},
        {closed.Url(), true, Origin::CommandLine, "", "--account-server ile verilen " + closed.Url(), false},
        {closed.Url(), false, Origin::LocalServer, "",
         "Cannot reach this computer's server at " + closed.Url(), false},
        {closed.Url(), true, Origin::LocalServer, "",
         "Bu bilgisayarın " + closed.Url() + " adresindeki sunucusuna", false},
        {"", false, Origin::SettingsFile, fault,
         "The settings file at " + SettingsFileInUse() + " could not be read: " + fault + ". The program",
         false},
        {"", true, Origin::SettingsFile, fault,
         SettingsFileInUse() + " konumundaki ayar dosyası okunamadı: " + fault + ". Program", false},
    };
    for (const auto& [address, isTurkish, from, settingsProblem, says, namesTheFile] : cases) {
        InitConfig::Get().LicenseWAN = address;
        LoginCanvas::StartNote.AccountServerOrigin = from;
        // As the reading of the file gives it, with a full stop of its own.
        LoginCanvas::StartNote.SettingsProblem = settingsProblem.isEmpty() ? "" : settingsProblem + '.';
        InitConfig::SetIsTurkish(isTurkish);
        m_window.Open(STR::SceneLogin());
        m_window.Click(STR::Pick("Giriş Yap", "Sign In"));
        // With no address there is nothing to connect to, so no question about another try appears
        // and the notice comes directly.
        if (!address.isEmpty()) {
            m_window.WaitFor(STR::Confirm_TryAgain_ConnectLicenseServer());
            m_window.Click(STR::Pick("Hayır", "No"));
        }
        const QString notice = m_window.WaitFor("signInNotice")->property("text").toString();
        EXPECT_TRUE(notice.contains(says)) << qPrintable(notice);
        // A notice about an unset or unreachable address from the settings file names both the
        // file and the entry to change. One about an unreadable file contains the path as part of
        // its text, so the check for its absence applies only when there was no such problem.
        if (namesTheFile)
            EXPECT_TRUE(notice.contains(SettingsFileInUse()) && notice.contains("\"LicenseWAN\""))
                << qPrintable(notice);
        else if (settingsProblem.isEmpty())
            EXPECT_FALSE(notice.contains(SettingsFileInUse())) << qPrintable(notice);
        m_window.Screenshot(QString("sign-in-unreachable-%1-%2").arg(int(from)).arg(isTurkish ? "tr" : "en")
                            + (settingsProblem.isEmpty() ? "" : "-settings"));

        m_window.Click(STR::Pick("Çevrimdışı Devam Et", "Continue Offline"));
        ASSERT_TRUE(ReachesHome());
    }
    // The fixture's own server was not contacted, so each case really used the address it set.
    EXPECT_EQ(m_server.RequestCount("/test_endpoint.php"), 0);
}

TEST_F(SignIn, TheFirstAccountThatTheLocalServerMadeIsFilledInAndItsPasswordShownUntilSignedIn)
{
    // Set before the screen is opened again, since the screen from the constructor was built
    // without it.
    LoginCanvas::StartNote.MadeAccount = {Ayse.Mail, Ayse.Password};
    m_window.Open(STR::SceneLogin());
    const QString notice = m_window.WaitFor("signInNotice")->property("text").toString();
    EXPECT_TRUE(notice.contains(Ayse.Mail + ", with the password " + Ayse.Password + ", which is filled in."))
        << qPrintable(notice);
    m_window.Click("Sign In");
    EXPECT_EQ(m_window.WaitFor("E-mail")->property("text"), Ayse.Mail);
    // Return alone completes the sign-in, which shows that the password was filled in along with
    // the mail.
    m_window.Press(Qt::Key_Return);
    ASSERT_TRUE(ReachesHome());
    // The account is forgotten once it has been used, so opening the screen again shows no notice.
    // The password was on screen but must not have reached the log.
    EXPECT_FALSE(LoginCanvas::StartNote.MadeAccount);
    EXPECT_FALSE(LogContains(Ayse.Password));

    m_window.Open(STR::SceneLogin());
    m_window.WaitFor("Sign In");
    EXPECT_FALSE(m_window.Find("signInNotice"));
}

TEST_F(SignIn, AReplyWithoutAddressesAsksForTheDefaultDataServer)
{
    // The handler captures this by reference, so the assignment further down changes the answer to
    // the retry.
    QByteArray addresses = "garbage";
    FakeHttpServer servers([&](const ReceivedRequest& request) {
        // A DataServer of a single space counts as no address, which makes the program ask
        // /get_server.php for one.
        if (request.Path() == "/rest.php")
            return FakeAnswer{.Body = R"({"user_id":5,"TeamID":0,"DataServer":" "})"};
        return FakeAnswer{.Body = request.Path() == "/get_server.php" ? addresses
                                                                      : R"({"MaxUploadSize":1048576})"};
    });
    InitConfig::Get().LicenseWAN = servers.Url();

    EnterCredentials(m_window, Ayse);
    m_window.WaitFor(STR::Confirm_TryAgain_GetDataServer());
    EXPECT_EQ(servers.Requests().back().Body, "teamid=0");
    // The fake server names itself, so it answers as the data server from here on.
    addresses = R"({"DataServer":")" + servers.Url().toUtf8() + R"("})";
    m_window.Click("Yes");
    ASSERT_TRUE(ReachesHome());
    EXPECT_EQ(DataServerController::DataServerAdress, servers.Url());
    // The TeamID of 0 in the reply is kept as -1, the value for no team, although the request
    // above still sent 0.
    EXPECT_EQ(ApplicationContainer::LicenseLoginData.TeamID, -1);
    EXPECT_EQ(InitConfig::Get().MaxSizePerFileInitial, 100);
}

TEST_F(SignIn, TheLanguageChoiceRebuildsTheScreen)
{
    Static::IsMobile = true;
    m_window.Click("Language");
    m_window.Click("Türkçe");
    m_window.Click("Giriş Yap");
    m_window.WaitFor("E-posta");
    m_window.Screenshot("sign-in-mobile-tr");
}

TEST_F(SignIn, TheEarthTurnsByAboutAPixelAStepAndTheWindowRestsBetweenSteps)
{
    if (AccountEarthInitializer::IsSimple())
        GTEST_SKIP() << "This device shows the plain background.";
    m_window.WaitFor("Sign In");
    AccountEarthInitializer* earth = nullptr;
    // Looks at the direct children of each item and then walks the visual tree, since an item's
    // visual parent need not be its QObject parent. It is a std::function captured by reference
    // because a lambda cannot name itself.
    const std::function<void(QQuickItem*)> search = [&earth, &search](QQuickItem* item) {
        if (auto* found = item->findChild<AccountEarthInitializer*>(QString(), Qt::FindDirectChildrenOnly))
            earth = found;
        for (QQuickItem* child : item->childItems())
            search(child);
    };
    search(m_window.Window()->contentItem());
    ASSERT_TRUE(earth);
    // Without a diameter the steps could not be turned into pixels below.
    ASSERT_TRUE(StepUntil([earth] { return earth->property("diameter").toDouble() > 0; }));
    // Lets the globe load and fade in.
    for (int step = 0; step < 40; ++step) {
        StepFrames(3);
        QTest::qWait(15);
    }

    int frames = 0;
    std::vector<double> spins;
    QObject::connect(m_window.Window(), &QQuickWindow::frameSwapped, earth, [&frames] { ++frames; });
    QObject::connect(earth, &AccountEarthInitializer::spinChanged, earth,
                     [&spins, earth] { spins.push_back(earth->property("spin").toDouble()); });
    const double start = FrameLoop::Time();
    while (FrameLoop::Time() - start < 3) {
        StepFrames(3);
        // Processes Qt's events, so that frames and signals are delivered between the steps.
        QTest::qWait(15);
    }

    ASSERT_GE(spins.size(), 10U);
    const double diameter = earth->property("diameter").toDouble();
    for (std::size_t step = 1; step < spins.size(); ++step) {
        // Spin is a fraction of a turn, so its change times the circumference gives the pixels
        // moved at the globe's edge line. At a diameter of 886 the circumference is about 2783
        // pixels; a turn of 300 seconds moves some 9.3 pixels a second, or about 1 pixel in 0.11
        // seconds.
        const double pixels = (spins[step] - spins[step - 1]) * std::numbers::pi * diameter;
        EXPECT_GT(pixels, 0.6) << "step " << step;
        EXPECT_LT(pixels, 1.5) << "step " << step;
    }
    // One frame for each step of the turn, and none for anything else.
    EXPECT_LE(frames, static_cast<int>(spins.size()) + 1);
}

TEST(SignInEarth, TurnsOnceInFiveMinutesInStepsOfAQuarterSecondAtMostWhateverItsSize)
{
    Static::IsMobile = false;
    if (AccountEarthInitializer::IsSimple())
        GTEST_SKIP() << "This device shows the plain background.";
    constexpr double Seconds = 6;
    // Counts 60 frames to a second, so 360 in all, the most steps possible if no frame brings more
    // than one.
    constexpr double Frames = Seconds * 60;
    const struct
    {
        double Diameter;
        // The upper bound on steps within Seconds: 6 / 0.1 allows 60 for the ordinary sizes.
        double MostSteps;
    } cases[] = {
        // Not yet laid out, or nothing to see: as fine as a full-HD globe, which steps about every 0.11 s.
        {0, Seconds / 0.1},
        {-1, Seconds / 0.1},
        {3, Seconds / 0.1},
        {886, Seconds / 0.1},
        // Wider than any screen: a step in every frame.
        {20000, Frames},
    };
    for (const auto& [diameter, mostSteps] : cases) {
        AccountEarthInitializer earth;
        earth.setProperty("diameter", diameter);
        int steps = 0;
        QObject::connect(&earth, &AccountEarthInitializer::spinChanged, &earth, [&steps] { ++steps; });
        const double start = FrameLoop::Time();
        StepSeconds(Seconds);

        // A full turn takes 300 seconds, so six seconds give 0.02 of a turn. The time is measured,
        // because the frames may not add up to exactly six seconds.
        const double turned = (FrameLoop::Time() - start) / 300;
        // Spin moves in steps and may lag behind the clock by up to one, and the longest step
        // covers a quarter of a second.
        EXPECT_NEAR(earth.property("spin").toDouble(), turned, 0.25 / 300) << diameter;
        // 6 / 0.25 gives 24 steps, less one for a step still due at the end.
        EXPECT_GE(steps, Seconds / 0.25 - 1) << diameter;
        EXPECT_LE(steps, mostSteps) << diameter;
    }
}

using UserBadge = HomeFixture;

// One failed request leaves the user as Guest with a warning. Nothing is clicked before the real
// name appears, so the retry has to come from the program itself.
TEST_F(UserBadge, RetriesUntilTheAccountServerNamesTheUserAndSignsOut)
{
    m_server.FailOnce("/rest_user_info.php", Failure::Status500);
    m_window.Open(STR::SceneHome());
    m_window.WaitFor("Cannot connect to server.");
    EXPECT_EQ(UserInfoView::ActiveUser().Name, "Guest");

    m_window.WaitFor("Harita Dairesi");
    EXPECT_EQ(Static::ActiveUserName, "Ayşe Yılmaz");
    WaitForOverlayToEnd();
    m_window.Click("Sign Out");
    m_window.Click("Yes");
    m_window.WaitFor("Continue Offline");
    EXPECT_FALSE(ApplicationContainer::IsLoggedIn);
}

TEST_F(UserBadge, ASignInElsewhereEndsThisSessionWithOneWarning)
{
    // A second login with the same account, sent past the window, ends the session that the
    // fixture holds. The next line confirms this with a request before the home screen runs into
    // it.
    RunTask(Process(LicenseServer_Login{Ayse.Mail, Ayse.Password}));
    EXPECT_EQ(RunTask(Process(DataServer_GetTeamUsers{})).Status, OperationStatus::INVALID_SESSION);
    OpenHome();
    ExpectWarning("Your session is invalid. Signed in on another device.");
}

} // namespace Dravik::VelantoConnect::Testing
