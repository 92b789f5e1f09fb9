#include "app/ScreenSaver.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace Dravik::VelantoConnect {

void KeepScreenAwake()
{
    // Without an address Qt would start a bus of its own, on which nobody listens.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString service = "org.freedesktop.ScreenSaver";
    auto request =
        QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    request << "Velanto Connect" << "Presenting";
    QDBusConnection::sessionBus().send(request);
}

} // namespace Dravik::VelantoConnect
