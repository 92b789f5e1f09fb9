/*
 * Runs the real program as a child process and checks it from outside: exit codes, output, files
 * and the local server's port. The `Program` fixture starts the built copy and can install the
 * build below the test's folder; `InstalledProgram` runs the installed copy by the command in its
 * desktop entry and works its window with keys and clicks. Home is redirected below
 * `TempFolder()`, where `SettingsFile()` also points, so a test can prepare settings before a
 * start and look at what is left afterwards.
 */
#include "core/files/FileManager.h"
#include "model/messages/LocalServerOutput.h"
#include "platform/system/Files.h"
#include "support/FakeHttpServer.h"
#include "support/TestEnvironment.h"
#include "support/app/RealProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QUrl>

#include <csignal>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// Names the desktop entry, the metainfo and the icons.
constexpr auto EntryId = "com.dravik.velanto";

/// The real `velanto`, in a home folder of its own.
class Program : public testing::Test
{
protected:
    // Takes `environment` as it stands at this moment, so changes such as `TakeDisplayAway` have
    // to come before. The one `process` is used again for each run, so wait with `ExitCode` before
    // starting the next.
    void Start(const QStringList& arguments)
    {
        environment.insert("HOME", TempFolder() + "/home");
        // These variables outrank HOME, so with them set the program could use the real user's
        // folders.
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
            environment.remove(name);
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationDirPath() + "/velanto", arguments);
    }

    /// -1 when it crashed or did not end.
    int ExitCode()
    {
        // The exit status is read only after the process has ended. A run killed by a signal is no
        // normal exit, so it gives -1 and cannot pass for the 0 or 1 that the tests expect.
        const bool ended = process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit;
        return ended ? process.exitCode() : -1;
    }

    void TakeDisplayAway()
    {
        // The Qt platform variable goes too, since a value such as `offscreen` would let the
        // program run without a display.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
    }

    // Tells whether the program has installed its own handler for SIGTERM yet, as the kernel
    // reports it.
    bool HandlesTermination() const
    {
        const QString status =
            ReadWholeFile(QString("/proc/%1/status").arg(process.processId())).value_or("");
        // The mask is hexadecimal, and bit n - 1 stands for signal n. SIGTERM is 15, so a mask of
        // 4000 shifted right by 14 gives 1. If the status cannot be read, the text is empty, the
        // number is 0 and the answer is false.
        const QString caught = QRegularExpression(R"(SigCgt:\s*(\w+))").match(status).captured(1);
        return (caught.toULongLong(nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
    }

    /// Installs the build below this test's folder, and gives the folder.
    static QString Install()
    {
        const QString prefix = TempFolder() + "/prefix";
        QProcess install;
        install.start(INSTALL_COMMAND, {"--install", BUILD_FOLDER, "--prefix", prefix});
        // Throws because a function that returns a value cannot use the ASSERT macros; the test
        // framework reports the exception as a failure of the test.
        if (!install.waitForFinished(120'000) || install.exitCode() != 0)
            throw std::runtime_error("The install failed: " + install.readAllStandardError().toStdString());
        return prefix;
    }

    // Begins as a copy of the test's own environment. Each test gets a new fixture, so changes to
    // it do not reach the next test.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess process;
};

/// The installed program as its desktop entry starts it, in a home folder of its own.
class InstalledProgram : public RealProgram
{
public:
    // Only prepares the command and the environment; nothing runs before `Start`.
    explicit InstalledProgram(const QString& prefix)
    {
        const QString entry =
            ReadWholeFile(prefix + "/share/applications/" + EntryId + ".desktop").value_or("");
        // `Exec=velanto` gives one word, which becomes the program, and no arguments. With no
        // entry the split still yields one empty word, so `takeFirst` has something to take.
        QStringList command = QRegularExpression("^Exec=(.*)$", QRegularExpression::MultilineOption)
                                  .match(entry)
                                  .captured(1)
                                  .split(' ');
        // As the desktop finds it: on the PATH.
        const QString program = QStandardPaths::findExecutable(command.takeFirst(), {prefix + "/bin"});
        // Placed in front, so the installed programs win over others of the same name.
        Environment().insert("PATH", prefix + "/bin:" + Environment().value("PATH"));
        Environment().insert("HOME", TempFolder() + "/home");
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
            Environment().remove(name);
        Environment().insert("VELANTO_VERBOSE", "1");
        m_program = program;
        m_arguments = command;
    }

    void Start() { RealProgram::Start(m_program, m_arguments, true); }

    /// Waits for the window, and gives it the keys with a click beside the sign-in card.
    bool Focus() const
    {
        // Also stops waiting when the program ends, so an early exit fails at once instead of
        // after 60 seconds. The second check of `IsRunning` tells that case from a window that
        // appeared.
        if (!StepUntil([this] { return !IsRunning() || ShowsWindow("Velanto Connect"); }, 60) || !IsRunning())
            return false;
        Click({40, 40});
        return true;
    }

private:
    QString m_program;
    QStringList m_arguments;
};

// Follows the usual `.config` folder below HOME, which holds because the starters remove
// XDG_CONFIG_HOME.
QString SettingsFile()
{
    return TempFolder() + "/home/.config/Dravik/velanto/settings.json";
}

/// The rest of the line of the output that begins with `prefix`.
QString LineAfter(const QString& output, const QString& prefix)
{
    // Takes the first match and cuts at the next line break: `a: b` with the prefix `a:` gives
    // `b`. Without a match the result is empty.
    const qsizetype start = output.indexOf(prefix);
    return start < 0 ? QString() : output.mid(start + prefix.size()).section('\n', 0, 0).trimmed();
}

TEST_F(Program, HelpAndVersionNeedNoDisplayAndLeaveNothingBehind)
{
    // With no display to reach, an exit code of 0 shows that these options are answered without
    // one.
    TakeDisplayAway();
    Start({"--help"});
    EXPECT_EQ(ExitCode(), 0);
    const QByteArray help = process.readAllStandardOutput();
    for (const char* option : {"--config", "--data-dir", "--edition", "--account-server"})
        EXPECT_TRUE(help.contains(option)) << option;

    Start({"--version"});
    EXPECT_EQ(ExitCode(), 0);
    const QString version = process.readAllStandardOutput();
    EXPECT_TRUE(version.contains(QRegularExpression(R"(^velanto \d+\.\d+)"))) << qPrintable(version);
    // The test does not make this folder itself, so its presence would mean that one of the two
    // runs wrote there.
    EXPECT_FALSE(FileManager::IsDirectoryExist(TempFolder() + "/home"));
}

TEST_F(Program, WhatKeepsItFromStartingIsOneLineAndAFailure)
{
    // Serves two cases: as a settings file that is cut off after a key, and as a data folder that
    // cannot be one because a file has its name.
    const QString file = TempFolder() + "/broken.json";
    FileManager::WriteAllText(file, R"({"Edition": )");
    const std::pair<QStringList, QString> cases[] = {
        {{"--config", file}, file + " is malformed"},
        {{"--config", file + ".missing"}, "Cannot read the settings file"},
        {{"--data-dir", file}, "Cannot create or write to the folder " + file},
        {{"--edition", "tablet"}, "tablet"},
        {{"--colour"}, "colour"},
        {{"stray"}, "stray"},
        {{}, "no display"},
    };

    // Takes effect for every case, yet only the one without arguments may complain of it: the
    // others have to report their own fault first.
    TakeDisplayAway();
    for (const auto& [arguments, complaint] : cases) {
        Start(arguments);
        EXPECT_EQ(ExitCode(), 1) << qPrintable(complaint);
        const QString message = process.readAllStandardError();
        // Exactly one line break means that the complaint is the whole output on the error stream.
        EXPECT_TRUE(message.contains(complaint) && message.count('\n') == 1) << qPrintable(message);
    }
}

TEST_F(Program, ATerminationSignalEndsTheRunInOrderWithinTheDataFolder)
{
    const QString folder = TempFolder() + "/device";
    Start({"--data-dir", folder, "--edition", "desktop"});
    // Sent before the handler is in place, the signal would simply kill the process, and the exit
    // code below would be -1.
    ASSERT_TRUE(StepUntil([this] { return HandlesTermination(); }, 60));
    process.terminate();

    EXPECT_EQ(ExitCode(), 0);
    const QByteArray log = process.readAllStandardError();
    // QML warnings name the file they come from, so this fails on a warning from any of them.
    EXPECT_FALSE(log.contains(".qml")) << log.constData();
    EXPECT_EQ(FileManager::ReadAllText(folder + "/RuntimeDebug/LocalAnalytics.txt"),
              "Total Tile Requests: 0");
    EXPECT_TRUE(FileManager::IsFileExist(folder + "/preferences.json"));
    // The data folder was given on the command line, so the default one must stay unmade.
    EXPECT_FALSE(FileManager::IsDirectoryExist(TempFolder() + "/home/.local/share/Dravik"));
}

TEST_F(Program, InstallsBothProgramsWithADesktopEntryIconsAndMetainfoThatTheDesktopsToolsPass)
{
    const QString prefix = Install();
    const QString entryFile = prefix + "/share/applications/" + EntryId + ".desktop";
    const QString metainfoFile = prefix + "/share/metainfo/" + EntryId + ".metainfo.xml";

    for (const char* program : {"velanto", "velanto-localserver"})
        EXPECT_TRUE(QFileInfo(prefix + "/bin/" + program).isExecutable()) << program;
    const QString entry = ReadWholeFile(entryFile).value_or("");
    // The line breaks on both sides pin the whole line: a path or an argument in the command would
    // fail.
    EXPECT_TRUE(entry.contains("\nExec=velanto\n")) << qPrintable(entry);
    EXPECT_TRUE(entry.contains(QString("\nIcon=") + EntryId + "\n")) << qPrintable(entry);
    const QString icons = prefix + "/share/icons/hicolor/";
    EXPECT_TRUE(FileManager::IsFileExist(icons + "scalable/apps/" + EntryId + ".svg"));
    for (const int size : {48, 128, 256}) {
        const QImage icon(icons + QString("%1x%1/apps/").arg(size) + EntryId + ".png");
        // A missing or unreadable file loads as a null image, whose size of 0 by 0 fails here.
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        // Drawn, not blank: the middle of the icon is its pin.
        EXPECT_GT(qAlpha(icon.pixel(size / 2, size / 2)), 0) << size;
    }

    // The desktop's own checks: the entry's says nothing at all, and the metainfo's finds no fault.
    const auto run = [this](const QString& program, const QStringList& arguments) {
        // Passed anew in each call, so the changes made to `environment` further down reach the
        // later runs.
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        const int code = ExitCode();
        // Joins both streams, so a stray message on either one breaks the exact comparisons.
        return std::pair{code, QString(process.readAllStandardOutput() + process.readAllStandardError())};
    };
    // Compares the output too, because a mere warning could leave the exit code at 0.
    EXPECT_EQ(run("desktop-file-validate", {entryFile}), std::pair(0, QString()));
    // `--no-net` keeps the check off the network, so the result does not depend on a connection.
    const auto [validity, complaints] = run("appstreamcli", {"validate", "--no-net", metainfoFile});
    EXPECT_EQ(validity, 0) << qPrintable(complaints);
    const QString metainfo = ReadWholeFile(metainfoFile).value_or("");
    for (const QString& part :
         {QString("<launchable type=\"desktop-id\">") + EntryId + ".desktop</launchable>",
          QString("<binary>velanto</binary>"), QString("<binary>velanto-localserver</binary>"),
          QString("<name xml:lang=\"tr\">"), QString("<summary xml:lang=\"tr\">"),
          QString("<p xml:lang=\"tr\">"), QString("<content_rating")})
        EXPECT_TRUE(metainfo.contains(part)) << qPrintable(part);
    EXPECT_FALSE(metainfo.contains("project_license")) << "The program has no licence to name.";

    // From a terminal, as from the desktop entry: the desktop edition, unless the user asks for the other.
    TakeDisplayAway();
    // `run` does not go through `Start`, so home has to be redirected by hand.
    environment.insert("HOME", TempFolder() + "/home");
    environment.insert("PATH", prefix + "/bin");
    for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
        environment.remove(name);
    const auto versionOf = [&](const QStringList& arguments) {
        auto [code, output] = run(prefix + "/bin/velanto", arguments);
        // Masks the number, so the comparisons below hold for any version and test the edition and
        // the wording.
        output.replace(QRegularExpression(R"(\b\d+\.\d+\.\d+\b)"), "X.Y.Z");
        // The prefix keeps a failed run from matching, even if its output is right.
        return code == 0 ? output : "failed: " + output;
    };
    EXPECT_EQ(versionOf({"--version"}), "velanto X.Y.Z (desktop edition)\n");
    EXPECT_EQ(versionOf({"--edition", "mobile", "--version"}), "velanto X.Y.Z (mobile edition)\n");
    ASSERT_TRUE(FileManager::CreateDirectory(QFileInfo(SettingsFile()).path()));
    // From here on the settings ask for mobile: the next run has to follow them, and the one after
    // it has to let the argument outrank them.
    ASSERT_TRUE(WriteFileSafely(SettingsFile(), R"({"Edition": "mobile"})"));
    EXPECT_EQ(versionOf({"-v"}), "velanto X.Y.Z (mobile edition)\n");
    EXPECT_EQ(versionOf({"--version", "--edition", "desktop"}), "velanto X.Y.Z (desktop edition)\n");
    // Removes the settings made above, so that the last check of this test speaks for the local
    // server's runs alone.
    QDir(TempFolder() + "/home").removeRecursively();

    // The local server answers the same two questions, and leaves nothing behind either.
    const auto [versionCode, serverVersion] = run(prefix + "/bin/velanto-localserver", {"--version"});
    EXPECT_EQ(versionCode, 0);
    EXPECT_TRUE(serverVersion.contains(QRegularExpression(R"(^velanto-localserver \d+\.\d+\.\d+\n$)")))
        << qPrintable(serverVersion);
    const auto [helpCode, help] = run(prefix + "/bin/velanto-localserver", {"--help"});
    EXPECT_EQ(helpCode, 0);
    for (const char* word : {"setup", "add-user", "serve", "--config", "--version", "--help"})
        EXPECT_TRUE(help.contains(word)) << word;
    // What it does not understand, it names in one line, as velanto does.
    for (const QStringList& arguments :
         {QStringList{"bogus"}, QStringList{"setup", "serve"}, QStringList{"--bogus"}}) {
        const auto [code, complaint] = run(prefix + "/bin/velanto-localserver", arguments);
        EXPECT_EQ(code, 1) << qPrintable(complaint);
        // The expected words are the arguments without their dashes: `setup serve` for the pair,
        // `bogus` for `--bogus`.
        EXPECT_TRUE(complaint.contains(arguments.join(' ').remove("--")) && complaint.count('\n') == 1)
            << qPrintable(complaint);
    }
    EXPECT_FALSE(QDir(TempFolder() + "/home").exists());
}

TEST_F(Program, TheInstalledCopyFromItsDesktopEntrySignsInAtTheServerThatTheSettingsInItsFolderName)
{
    FakeHttpServer accounts;
    FakeHttpServer closed;
    // Was started just to get an address, and is stopped so that tile requests to it are refused
    // instead of going out to the public service.
    closed.Stop();
    // Naming an account server here is what should keep the program from starting a local one,
    // which the check for `Listening` confirms.
    const QJsonObject settings{{"LicenseWAN", accounts.Url()},
                               {"RuneToken", "token"},
                               {"LoginSalt", "salt"},
                               {"TileServices", QJsonObject{{"OpenStreetMap", closed.Url()}}}};
    ASSERT_TRUE(FileManager::CreateDirectory(QFileInfo(SettingsFile()).path()));
    ASSERT_TRUE(WriteFileSafely(SettingsFile(), QJsonDocument(settings).toJson()));

    InstalledProgram program(Install());
    program.Start();
    // Looks at what the server received, not at the window: the sign-in counts as begun once this
    // request has come in.
    const auto isTested = [&] {
        return std::ranges::any_of(accounts.Requests(), [](const ReceivedRequest& request) {
            return request.Path() == "/test_endpoint.php";
        });
    };
    ASSERT_TRUE(program.Focus()) << qPrintable(program.Errors());
    // Return on the sign-in screen is a click on "Sign In".
    ASSERT_TRUE(RepeatUntil([&] { program.Press("Return"); }, isTested)) << qPrintable(program.Errors());
    EXPECT_FALSE(program.Output().contains(LocalServerOutput::Listening));
    EXPECT_EQ(program.Terminate(), 0);
}

TEST_F(Program, TheInstalledCopyWithoutSettingsMakesTheFirstAccountAndSignsInAtTheLocalServerItStarted)
{
    InstalledProgram program(Install());
    program.Start();
    ASSERT_TRUE(StepUntil([&] { return program.Output().contains(LocalServerOutput::Listening); }, 60))
        << qPrintable(program.Output() + program.Errors());
    // The address is taken from the output because the test does not choose the port.
    const QUrl server(LineAfter(program.Output(), LocalServerOutput::Listening));
    EXPECT_EQ(server.host(), "127.0.0.1");
    EXPECT_TRUE(FileManager::IsFileExist(SettingsFile()));
    // Only the sign-in screen tells the password, which it fills in beside the e-mail of the account.
    EXPECT_TRUE(program.Output().contains(QString(LocalServerOutput::MadeAccount) + "admin@localhost"));
    // Standard output may end up in a log, so the password must not appear there.
    EXPECT_FALSE(program.Output().contains(LocalServerOutput::MadePassword));

    // The first Return that the window takes shows the fields, and a later one signs in.
    ASSERT_TRUE(program.Focus()) << qPrintable(program.Errors());
    ASSERT_TRUE(RepeatUntil([&] { program.Press("Return"); },
                            [&] { return program.Errors().contains("Screen: Home"); }))
        << qPrintable(program.Errors());
    // The same address as the one printed at the start shows that the sign-in went to the server
    // that this run started.
    EXPECT_TRUE(program.Errors().contains("Connected Server: WAN: " + server.toString()));
    // Its entry names no edition, and the home screen is the desktop edition's, not the mobile one's.
    EXPECT_TRUE(
        program.Errors().contains(QRegularExpression("Screen: Home$", QRegularExpression::MultilineOption)))
        << qPrintable(program.Errors());

    EXPECT_EQ(program.Terminate(), 0);
    QTcpSocket probe;
    probe.connectToHost(server.host(), server.port());
    // With nobody listening, a loopback connection is normally refused at once, so the 2 seconds
    // are just an upper limit.
    EXPECT_FALSE(probe.waitForConnected(2000)) << "The local server outlived the program.";
    EXPECT_EQ(FileManager::ReadAllText(TempFolder()
                                       + "/home/.local/share/Dravik/velanto/RuntimeDebug/LocalAnalytics.txt"),
              "Total Tile Requests: 0");
}

TEST_F(Program, TheLocalServerEndsWithTheProgramOnEveryWayOutAndOnlyTheFirstStartSetsItUp)
{
    // One install and one home folder serve all three rounds, so the second and third find the
    // settings and the account of the first.
    const QString prefix = Install();
    const struct
    {
        const char* Way;
        // SIGKILL cannot be caught, so on that way out the program has no chance to stop the
        // server itself.
        std::function<void(InstalledProgram&)> End;
    } ways[] = {
        // The sign-in screen's "Quit", in the top right corner of the screen that the window fills.
        {"Quit", [](InstalledProgram& program) { program.Click({1569, 30}); }},
        {"SIGTERM", [](InstalledProgram& program) { EXPECT_EQ(program.Terminate(), 0); }},
        {"SIGKILL", [](InstalledProgram& program) { program.Kill(); }},
    };
    // Empty in the first round only; afterwards it holds the file as the round before left it. The
    // check for `MadeAccount` uses that to expect a new account just once.
    std::optional<QByteArray> settings;
    for (const auto& [way, end] : ways) {
        InstalledProgram program(prefix);
        program.Start();
        ASSERT_TRUE(StepUntil([&] { return program.Output().contains(LocalServerOutput::Listening); }, 60))
            << way << qPrintable(program.Output() + program.Errors());
        const QUrl server(LineAfter(program.Output(), LocalServerOutput::Listening));
        // The window has to be there before "Quit" can be clicked.
        ASSERT_TRUE(program.Focus()) << way;
        // The first start makes the account and completes the settings file; the others change neither.
        EXPECT_EQ(program.Output().contains(LocalServerOutput::MadeAccount), !settings) << way;
        if (settings)
            EXPECT_EQ(ReadWholeFile(SettingsFile()), settings) << way;
        // Read before the program is ended, so the next round compares with the file as it was
        // during a run.
        settings = ReadWholeFile(SettingsFile());

        end(program);
        EXPECT_TRUE(StepUntil([&] { return !program.IsRunning(); }, 20)) << way;
        const auto isServed = [&] {
            // Each probe needs a new socket, since one try says nothing about the next.
            QTcpSocket probe;
            probe.connectToHost(server.host(), server.port());
            return probe.waitForConnected(500);
        };
        // Polls for up to 10 seconds, because the server may end a little later than the program.
        EXPECT_TRUE(StepUntil([&] { return !isServed(); }, 10))
            << way << ": the local server outlived the program.";
    }
}

TEST_F(Program, TheInstalledCopyWhoseSettingsFileCannotBeReadOpensItsWindowAndLeavesTheFileAsItIs)
{
    // As a hand edit leaves it: cut off, and naming no account server yet.
    const QByteArray broken = R"({"TileServices": {"OpenStreetMap": "http://127.0.0.1:1"},)";
    ASSERT_TRUE(FileManager::CreateDirectory(QFileInfo(SettingsFile()).path()));
    // Written before the start, so the program meets the file on its first look at the settings.
    ASSERT_TRUE(WriteFileSafely(SettingsFile(), broken));

    InstalledProgram program(Install());
    program.Start();
    ASSERT_TRUE(program.Focus()) << qPrintable(program.Errors());
    // The sign-in screen tells the rest; Return there gets no further than that without a server.
    program.Press("Return");
    // Nothing marks the moment at which a wrong reaction would fail to come, so the test gives it
    // 2 seconds to show.
    StepSeconds(2);
    EXPECT_TRUE(program.IsRunning());
    EXPECT_TRUE(program.Errors().contains("The settings file " + SettingsFile() + " is malformed"))
        << qPrintable(program.Errors());
    EXPECT_EQ(program.Terminate(), 0);

    // No server was started or set up over the user's file, and no account made.
    EXPECT_FALSE(program.Output().contains(LocalServerOutput::Listening));
    EXPECT_FALSE(program.Output().contains(LocalServerOutput::MadeAccount));
    // Compares the bytes, so even a repaired or reformatted file fails.
    EXPECT_EQ(ReadWholeFile(SettingsFile()), broken);
    // A backup or temporary file beside it, such as `settings.json.bak`, would lengthen this list.
    EXPECT_EQ(QDir(QFileInfo(SettingsFile()).path()).entryList({"settings*"}, QDir::Files | QDir::Hidden),
              QStringList{"settings.json"});
    QDirIterator files(TempFolder() + "/home", {"*.sqlite"}, QDir::Files, QDirIterator::Subdirectories);
    // The message is built only on failure, so `next` runs just when there is a file to name.
    EXPECT_FALSE(files.hasNext()) << qPrintable(files.next());
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
