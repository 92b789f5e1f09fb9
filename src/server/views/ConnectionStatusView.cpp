/*
 * Feeds the connection indicator from the sign-in flag and the latest connection test, and passes
 * a change of the test on to QML.
 */
#include "server/views/ConnectionStatusView.h"

#include "core/state/EventManager.h"
#include "server/session/ApplicationContainer.h"
#include "server/session/ConnectionStatus.h"

namespace Dravik::VelantoConnect {

ConnectionStatusView::ConnectionStatusView(QObject* parent)
    : QObject(parent)
{
    // The event's value can be ignored, because the getters read the stored one, which is set
    // before the event is raised.
    EventManager::OnDataServerConnectionChanged.Attach(this, [this](bool) { emit changed(); });
}

bool ConnectionStatusView::IsConnected()
{
    return ApplicationContainer::IsLoggedIn && ConnectionStatus::DataServerConnection;
}

QColor ConnectionStatusView::Tint()
{
    return IsConnected() ? QColor::fromRgbF(0, 0.669f, 0.594f) : QColor::fromRgbF(0.5f, 0.5f, 0.5f);
}

} // namespace Dravik::VelantoConnect
