#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/LocalServer.h"
#include "app/ScreenSaver.h"
#include "app/TerminationSignals.h"
#include "core/config/DeploymentSettings.h"
#include "core/config/InitConfig.h"
#include "core/files/PathOf.h"
#include "core/settings/GraphicSettings.h"
#include "core/state/Static.h"
#include "home/signin/LoginCanvas.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/Http.h"
#include "platform/system/Log.h"
#include "platform/system/QmlSetup.h"
#include "ui/files/FileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstdio>

using namespace Dravik::VelantoConnect;

namespace {

int Refuse(const QString& problem)
{
    std::fprintf(stderr, "velanto: %s\n", qUtf8Printable(problem));
    return EXIT_FAILURE;
}

/// Without one Qt aborts, with advice to reinstall the application.
bool HasDisplay()
{
    return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                qEnvironmentVariableIsEmpty);
}

/// Settings that name no account server leave the program to the server of this machine, as on its first
/// start from the desktop. A settings file named on the command line is the user's own business, and one
/// that could not be read is left alone: its server's accounts and secrets may be in it.
bool UsesLocalServer(const StartOptions& options)
{
    return options.AccountServer.isEmpty() && InitConfig::Get().LicenseWAN.isEmpty()
           && SettingsFileProblem().isEmpty()
           && (options.ConfigFile.isEmpty()
               || QFileInfo(options.ConfigFile) == QFileInfo(DefaultSettingsFile()));
}

void StartLocalServer(LocalServer& server)
{
    // Beside the device's data, which with --data-dir is elsewhere than the server's own default.
    const QString database = QDir::cleanPath(PathOf::Data + "../localserver.sqlite");
    std::optional<QString> problem = server.Start(SettingsFileInUse(), database);
    if (!problem)
        problem = UseLocalServer(server.Address());
    if (problem) {
        Log::Error("The local server cannot be used: " + *problem);
        LoginCanvas::StartNote.LocalServerFailed = true;
        return;
    }
    Log::Info("Signing in at the local server " + server.Address());
    LoginCanvas::StartNote.AccountServerOrigin = SignInStartNotes::Origin::LocalServer;
    if (const auto account = server.MadeAccount())
        LoginCanvas::StartNote.MadeAccount = {account->Mail, account->Password};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setOrganizationName("Dravik");
    QCoreApplication::setApplicationName("velanto");
    QCoreApplication::setApplicationVersion(VELANTO_VERSION);
    // Desktops match the windows to the desktop entry of this name, and take its icon.
    QGuiApplication::setDesktopFileName(VELANTO_ID);

    // All that can be answered or refused without a display comes before the window system.
    const StartOptions options = ReadCommandLine(argc, argv);
    if (const auto problem = ApplyDeploymentSettings(options))
        return Refuse(*problem);
    if (!HasDisplay())
        return Refuse("There is no display to open the window on.");

    PrepareQtQuick();
    QGuiApplication qt(argc, argv);
    const Http::Scope network;
    LocalServer localServer;
    if (UsesLocalServer(options))
        StartLocalServer(localServer);
    if (!options.AccountServer.isEmpty())
        LoginCanvas::StartNote.AccountServerOrigin = SignInStartNotes::Origin::CommandLine;
    LoginCanvas::StartNote.SettingsProblem = SettingsFileProblem();
    QuitOnTerminationSignals();
    FileDialogs::AllowSystemDialogs();
    if (Static::IsMobile)
        KeepScreenAwake();

    const Application application;
    if (!application.Window())
        return EXIT_FAILURE;
    GraphicSettings::ShowWindow();
    FrameLoop::Start();
    return QGuiApplication::exec();
}
