#pragma once

#include "app/Application.h"
#include "core/config/DeploymentSettings.h"
#include "support/TestWindow.h"

#include <memory>

namespace Dravik::VelantoConnect::Testing {

struct AppSetup
{
    /// The text of the settings file.
    QByteArray Settings = "{}";
    QString Edition = "desktop";
    /// Below the test's folder. Another name stands for another device.
    QString Device = "device";
    bool IsTurkish = false;
    QSize WindowSize{1280, 720};
};

/// The whole application in this process, in a real window, from its start to the sign-in screen. Destroying
/// it quits as closing the window does; a new one on the same device is a restart.
class AppDriver : public WindowDriver
{
public:
    explicit AppDriver(const AppSetup& setup = {});
    ~AppDriver();

    /// Steps frames until the screen is open and has started. Throws when it does not come.
    void WaitForScreen(const QString& name) const;

private:
    std::unique_ptr<Application> m_application;
};

} // namespace Dravik::VelantoConnect::Testing
