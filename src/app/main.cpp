#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/ScreenSaver.h"
#include "app/TerminationSignals.h"
#include "core/settings/GraphicSettings.h"
#include "core/state/Static.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/Http.h"
#include "platform/system/QmlSetup.h"
#include "ui/files/FileDialogs.h"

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setOrganizationName("Dravik");
    QCoreApplication::setApplicationName("velanto");
    QCoreApplication::setApplicationVersion(VELANTO_VERSION);

    // All that can be answered or refused without a display comes before the window system.
    if (const auto problem = ApplyDeploymentSettings(ReadCommandLine(argc, argv)))
        return Refuse(*problem);
    if (!HasDisplay())
        return Refuse("There is no display to open the window on.");

    PrepareQtQuick();
    QGuiApplication qt(argc, argv);
    const Http::Scope network;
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
