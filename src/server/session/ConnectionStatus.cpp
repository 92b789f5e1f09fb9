/*
 * Asks the data server for an answer in an endless loop and raises an event when the result
 * changes.
 */
#include "server/session/ConnectionStatus.h"

#include "core/state/EventManager.h"
#include "platform/net/Http.h"
#include "server/data/DataServerController.h"
#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

namespace {

// The pause starts after the answer, so a round takes from 5 to about 7 seconds.
constexpr double PeriodSeconds = 5;
constexpr double TimeoutSeconds = 2;

} // namespace

void ConnectionStatus::BeginDataServerConnectionTests()
{
    static TaskHandle poll;
    // Without this, each further sign-in would add another loop beside the first.
    poll.Stop();
    poll = Araclar::RunLongTasks().Run(CheckDataServerConnection());
}

Task<> ConnectionStatus::CheckDataServerConnection()
{
    while (true) {
        const QString url = DataServerController::DataServerAdress + ConnectionTestEndPoint;
        const HttpReply answer = co_await Http::Send(HttpRequest::Get(url, TimeoutSeconds));
        // Any HTTP status counts as a connection, even 404 or 500.
        const bool isConnected = answer.Status != 0;
        // The new value is stored before the event, so handlers can read it from the field.
        if (std::exchange(DataServerConnection, isConnected) != isConnected)
            EventManager::OnDataServerConnectionChanged.Raise(isConnected);
        co_await WaitSeconds(PeriodSeconds);
    }
}

} // namespace Dravik::VelantoConnect
