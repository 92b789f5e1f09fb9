#include "core/files/FileManager.h"
#include "platform/system/Files.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// The real `velanto`, in a home folder of its own.
class Program : public testing::Test
{
protected:
    void Start(const QStringList& arguments)
    {
        environment.insert("HOME", TempFolder() + "/home");
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
            environment.remove(name);
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationDirPath() + "/velanto", arguments);
    }

    /// -1 when it crashed or did not end.
    int ExitCode()
    {
        const bool ended = process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit;
        return ended ? process.exitCode() : -1;
    }

    void TakeDisplayAway()
    {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
    }

    bool HandlesTermination() const
    {
        const QString status =
            ReadWholeFile(QString("/proc/%1/status").arg(process.processId())).value_or("");
        const QString caught = QRegularExpression(R"(SigCgt:\s*(\w+))").match(status).captured(1);
        return (caught.toULongLong(nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess process;
};

TEST_F(Program, HelpAndVersionNeedNoDisplayAndLeaveNothingBehind)
{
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
    EXPECT_FALSE(FileManager::IsDirectoryExist(TempFolder() + "/home"));
}

TEST_F(Program, WhatKeepsItFromStartingIsOneLineAndAFailure)
{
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

    TakeDisplayAway();
    for (const auto& [arguments, complaint] : cases) {
        Start(arguments);
        EXPECT_EQ(ExitCode(), 1) << qPrintable(complaint);
        const QString message = process.readAllStandardError();
        EXPECT_TRUE(message.contains(complaint) && message.count('\n') == 1) << qPrintable(message);
    }
}

TEST_F(Program, ATerminationSignalEndsTheRunInOrderWithinTheDataFolder)
{
    const QString folder = TempFolder() + "/device";
    Start({"--data-dir", folder, "--edition", "desktop"});
    ASSERT_TRUE(StepUntil([this] { return HandlesTermination(); }, 60));
    process.terminate();

    EXPECT_EQ(ExitCode(), 0);
    const QByteArray log = process.readAllStandardError();
    EXPECT_FALSE(log.contains(".qml")) << log.constData();
    EXPECT_EQ(FileManager::ReadAllText(folder + "/RuntimeDebug/LocalAnalytics.txt"),
              "Total Tile Requests: 0");
    EXPECT_TRUE(FileManager::IsFileExist(folder + "/preferences.json"));
    EXPECT_FALSE(FileManager::IsDirectoryExist(TempFolder() + "/home/.local/share/Dravik"));
}

TEST_F(Program, InstallsBothProgramsWithADesktopEntryThatStartsTheDesktopEdition)
{
    const QString prefix = TempFolder() + "/prefix";
    QProcess install;
    install.start(INSTALL_COMMAND, {"--install", BUILD_FOLDER, "--prefix", prefix});
    ASSERT_TRUE(install.waitForFinished(120'000) && install.exitCode() == 0)
        << install.readAllStandardError().constData();

    for (const char* file : {"/bin/velanto-localserver", "/share/icons/hicolor/scalable/apps/velanto.svg"})
        EXPECT_TRUE(FileManager::IsFileExist(prefix + file)) << file;
    const QString entry = ReadWholeFile(prefix + "/share/applications/velanto.desktop").value_or("");
    EXPECT_TRUE(entry.contains(
        QRegularExpression("^Exec=velanto --edition desktop$", QRegularExpression::MultilineOption)))
        << qPrintable(entry);
    EXPECT_TRUE(entry.contains("\nIcon=velanto\n"));

    TakeDisplayAway();
    environment.insert("PATH", prefix + "/bin");
    process.setProcessEnvironment(environment);
    process.start(prefix + "/bin/velanto", {"--version"});
    EXPECT_EQ(ExitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().startsWith("velanto "));
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
