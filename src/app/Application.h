#pragma once

#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <memory>

namespace Dravik::VelantoConnect {

/// The running product: the objects that live for the whole run, the wiring between the layers, and the
/// window. `ApplyDeploymentSettings` must have succeeded before one is made.
///
/// The run ends with `QCoreApplication::aboutToQuit`, while the open screen still exists.
class Application : public QObject
{
public:
    Application();
    ~Application() override;

    /// Not shown yet. Null when it could not be built.
    QQuickWindow* Window() const { return m_window; }

private:
    void CreateServices();
    void ConnectLayers();
    void CreateWindow();

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
};

} // namespace Dravik::VelantoConnect
