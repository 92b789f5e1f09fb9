#include "app/Application.h"

#include "core/config/InitConfig.h"
#include "core/settings/GraphicSettings.h"
#include "core/state/Static.h"
#include "platform/input/Input.h"
#include "platform/system/QmlSetup.h"
#include "platform/system/ScreenManager.h"
#include "storage/drops/BundleImporter.h"
#include "storage/uploads/FileWizard.h"
#include "ui/Araclar.h"

#include <QGuiApplication>
#include <QIcon>

namespace Dravik::VelantoConnect {

namespace {

constexpr char BootScreen[] = "Boot";

} // namespace

Application::Application()
{
    CreateServices();
    ConnectLayers();
    CreateWindow();

    GraphicSettings::ApplyFramePacing();
    ScreenManager::OnLoad.Raise(BootScreen);
    Static::LoadLoginScreen();
}

Application::~Application()
{
    // The screens go before the services that they use, and the services in reverse order.
    ScreenManager::OnUnload.Raise();
    m_engine.reset();
    while (!children().isEmpty())
        delete children().last();
}

/// What lives for the whole run. Each service is a child of this object.
void Application::CreateServices()
{
    new Araclar(this);
    Static::InitMapMarkerTypeNames();
    Static::InitImporterTypeNames();
    new FileWizard(this);
    new BundleImporter(this);
}

/// Lets earlier layers reach later ones.
void Application::ConnectLayers()
{
    Static::ShowWaitScreen = Araclar::yukluIslem;
    InitConfig::OnLanguageChanged.Attach(this, Static::RebuildTypeNames);
}

void Application::CreateWindow()
{
    QGuiApplication::setWindowIcon(QIcon(":/app/velanto.svg"));
    m_engine = std::make_unique<QQmlApplicationEngine>();
    PrepareQmlEngine(*m_engine);
    m_engine->load(QUrl("qrc:/qt/qml/Velanto/App/Main.qml"));
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().value(0));
    if (m_window)
        Input::Watch(m_window);
}

} // namespace Dravik::VelantoConnect
