#include "core/config/InitConfig.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "platform/system/Files.h"
#include "storage/presents/PresentFiles.h"
#include "support/TestEnvironment.h"
#include "support/app/EditingApp.h"
#include "support/map/FakeTileServer.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// The size in which the program opens its window.
constexpr QSize WindowSize(1600, 900);

/// The application as its own process, on a display of its own, worked from outside.
class RealProgram
{
public:
    RealProgram(const LocalServerFixture& server, const FakeTileServer& tiles)
    {
        m_display.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x900x24"});
        if (!m_display.waitForReadyRead())
            throw std::runtime_error("Xvfb did not start.");
        m_environment.insert("DISPLAY", ':' + m_display.readLine().trimmed());

        const QString settingsFile = TempFolder() + "/program-settings.json";
        const QJsonObject settings{{"LicenseWAN", server.Url()},
                                   {"RuneToken", InitConfig::Get().RuneToken},
                                   {"LoginSalt", InitConfig::Get().LoginSalt},
                                   {"TileServices", QJsonObject{{"OpenStreetMap", tiles.Url()}}}};
        if (!WriteFileSafely(settingsFile, QJsonDocument(settings).toJson()))
            throw std::runtime_error("The settings file cannot be written.");

        m_program.setProcessEnvironment(m_environment);
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start(
            QCoreApplication::applicationDirPath() + "/velanto",
            {"--config", settingsFile, "--data-dir", TempFolder() + "/device", "--edition", "desktop"});
    }

    ~RealProgram()
    {
        m_program.kill();
        m_program.waitForFinished();
        m_display.terminate();
        m_display.waitForFinished();
    }

    void Click(QPoint position) const
    {
        Send({"mousemove", QString::number(position.x()), QString::number(position.y()), "click", "1"});
    }

    /// Replaces the text of the focused field and presses Return.
    void Enter(const QString& text) const
    {
        Press("ctrl+a");
        Send({"type", text});
        Press("Return");
    }

    void Press(const QString& key) const { Send({"key", key}); }

    /// Sends SIGTERM, and gives the exit code.
    int Terminate()
    {
        m_program.terminate();
        const bool ended = StepUntil([this] { return m_program.state() == QProcess::NotRunning; });
        return ended && m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1;
    }

private:
    void Send(const QStringList& command) const
    {
        QProcess tool;
        tool.setProcessEnvironment(m_environment);
        tool.start("xdotool", command);
        if (!tool.waitForFinished())
            throw std::runtime_error("xdotool did not run.");
    }

    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_display;
    QProcess m_program;
};

/// The window of another process cannot be looked into, so steps are repeated until their effect shows.
bool RepeatUntil(const Action& steps, const std::function<bool()>& isDone)
{
    constexpr int Attempts = 20;
    // A loaded machine may take seconds to start the program or open a screen.
    constexpr double SecondsPerAttempt = 4;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        steps();
        if (StepUntil(isDone, SecondsPerAttempt))
            return true;
    }
    return false;
}

struct Controls
{
    QPoint Password;
    QPoint Presentation;
    QPoint SceneName;
    QPoint AddScene;
};

/// Runs in this process leave a presentation on the device, and show where the program has its controls.
Controls Rehearse(const LocalServerFixture& server, const TestUser& user, int& presentId)
{
    const AppSetup setup{.WindowSize = WindowSize};
    Controls controls;
    {
        const EditingApp app(server, setup, {}, user);
        presentId = Static::ActivePresent->Id;
        app.Press(Qt::Key_Down);
        controls.SceneName = app.CenterOf(STR::SceneName());
        controls.AddScene = app.CenterOf("Add scene");
        app.Click("Home");
        app.WaitForHome();
        controls.Presentation = app.CenterOf("presentation:Tour");
    }
    const AppDriver app(setup);
    InitConfig::Get().LicenseWAN = server.Url();
    if (!app.Find("Password"))
        app.Click("Sign In");
    controls.Password = app.CenterOf("Password");
    return controls;
}

TEST(Termination, SigtermKeepsEditsThatWereNotWrittenYet)
{
    const TestUser user{
        .Mail = "deniz@example.org", .Name = "Deniz", .Surname = "Ak", .Password = "secret123"};
    const FakeTileServer tiles;
    const LocalServerFixture server({user});
    int presentId = 0;
    const Controls controls = Rehearse(server, user, presentId);
    const auto nameOnDevice = [&] { return ReadLocalCopy(presentId)->GetScenes().front()->Name; };
    const auto isRequested = [&](const QByteArray& path) {
        return [&server, path, before = server.RequestCount(path)] {
            return server.RequestCount(path) > before;
        };
    };

    RealProgram program(server, tiles);
    const auto enter = [&](QPoint field, const QString& text) {
        program.Click(field);
        program.Enter(text);
    };
    ASSERT_TRUE(
        RepeatUntil([&] { enter(controls.Password, user.Password); }, isRequested("/api/present/infolist")));
    // Edits reach the device at most every half minute on their own, and a name that is already set is no
    // edit: the attempt that gets through must write it itself, as the user does with Ctrl+S.
    const auto openAndRename = [&] {
        program.Click(controls.Presentation);
        program.Press("Up");
        enter(controls.SceneName, "written");
        program.Press("ctrl+s");
    };
    ASSERT_TRUE(RepeatUntil(openAndRename, [&] { return nameOnDevice() == "written"; }));
    // The name may have reached the device before the program took the Ctrl+S, which it does on a later frame
    // than the field gets its keys: that save must not catch the next name half typed.
    (void)StepUntil([] { return false; }, 2);

    // The request for a new scene shows that the program has got past the keys before it.
    enter(controls.SceneName, "unwritten");
    ASSERT_TRUE(RepeatUntil([&] { enter(controls.AddScene, "another"); }, isRequested("/api/scene/new")));
    ASSERT_EQ(nameOnDevice(), "written");

    EXPECT_EQ(program.Terminate(), 0);
    EXPECT_EQ(nameOnDevice(), "unwritten");
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
