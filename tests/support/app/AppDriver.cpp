#include "support/app/AppDriver.h"

#include "core/config/InitConfig.h"
#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/settings/KeyboardSettings.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "map/tiles/MapStreamer.h"
#include "platform/system/Files.h"
#include "platform/system/ScreenManager.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// What a real restart loses with its process.
void ForgetTheLastRun()
{
    Static::ActivePresent = nullptr;
    SceneListView::SetActiveScene(nullptr);
    GroupListView::SetActiveGroup(nullptr);
    KeyboardSettings::Load();
}

} // namespace

AppDriver::AppDriver(const AppSetup& setup)
{
    const QString settingsFile = TempFolder() + '/' + setup.Device + "-settings.json";
    if (!WriteFileSafely(settingsFile, setup.Settings))
        throw std::runtime_error("The settings file cannot be written.");
    if (const auto problem =
            ApplyDeploymentSettings({settingsFile, TempFolder() + '/' + setup.Device, setup.Edition}))
        throw std::runtime_error(problem->toStdString());
    InitConfig::SetIsTurkish(setup.IsTurkish);
    ForgetTheLastRun();
    // Without a `FakeTileServer` the map would ask the real services.
    MapStreamer::use_online = InitConfig::Get().TileServices.OpenStreetMap.contains("127.0.0.1");

    m_application = std::make_unique<Application>();
    if (!m_application->Window())
        throw std::runtime_error("The window cannot be built.");
    m_application->Window()->setGeometry({QPoint(), setup.WindowSize});
    Drive(m_application->Window());
    WaitForScreen(STR::SceneLogin());
}

AppDriver::~AppDriver()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
    m_application.reset();
    // A real restart is a new process, in which no scene is open.
    SceneListView::SetActiveScene(nullptr);
}

void AppDriver::WaitForScreen(const QString& name) const
{
    if (!StepUntil(
            [&] { return ScreenManager::ActiveScreen() == name && !ScreenManager::IsLoadPending(); })) {
        Screenshot("missing-screen");
        throw std::runtime_error("The screen " + name.toStdString() + " did not open.");
    }
    // Long enough for a wait screen in front of it to go.
    StepSeconds(0.5);
}

} // namespace Dravik::VelantoConnect::Testing
