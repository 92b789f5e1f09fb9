/*
 * Runs SOAP calls over HTTP, either blocking or as a task that reports to a callback. Both ways
 * share RequestFor and OutcomeOf, so they send the same request and judge an answer alike. An
 * asynchronous call stays in m_pending from InvokeAsync until Complete removes it, and CancelAsync
 * finds it there by its state.
 */
#include "server/erp/SoapHttpClient.h"

#include "server/erp/SoapEnvelope.h"

#include <QCoreApplication>

namespace Dravik::VelantoConnect {

QVariant AsyncCompletedEventArgs::FirstResult() const
{
    if (Cancelled)
        throw SoapError("The call was cancelled.");
    if (!Error.isEmpty())
        throw SoapError(Error);
    return results.value(0);
}

// Only marks and aborts: the entry must stay, because Complete still holds an iterator to it and
// erases it. Several calls may share a state, and a null state matches the calls that were started
// without one.
void SoapHttpClient::CancelAsync(const QVariant& userState)
{
    for (PendingCall& call : m_pending) {
        if (call.UserState == userState) {
            call.IsCancelled = true;
            call.Transfer->Abort();
        }
    }
}

AsyncCompletedEventArgs SoapHttpClient::Invoke(const SoapCall& call) const
{
    const HttpTransfer transfer(RequestFor(call));
    // Sleeps until an event arrives instead of spinning. Timers and network events are still
    // handled, so other code can run during the call.
    while (!transfer.IsDone())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    return OutcomeOf(call.Operation, transfer.Reply());
}

void SoapHttpClient::InvokeAsync(const SoapCall& call, Completion completed, const QVariant& userState)
{
    // A list keeps this iterator valid while other calls come and go.
    const auto pending =
        m_pending.insert(m_pending.end(), {userState, std::make_unique<HttpTransfer>(RequestFor(call))});
    m_tasks.Run(Complete(call.Operation, pending, std::move(completed)));
}

HttpRequest SoapHttpClient::RequestFor(const SoapCall& call) const
{
    HttpRequest request = HttpRequest::Post(Url, WriteSoapRequest(call, RequestNamespace),
                                            "text/xml; charset=utf-8", TimeoutSeconds);
    // SOAP 1.1 demands the header even when it names no action, hence the bare pair of quotes.
    request.Headers.emplace_back("SOAPAction", "\"\"");
    return request;
}

AsyncCompletedEventArgs SoapHttpClient::OutcomeOf(const QString& operation, const HttpReply& answer) const
{
    // A fault comes with status 500, and says more than the status does.
    if (const QString fault = ReadSoapFault(answer.Body); !fault.isEmpty())
        return {.Error = fault};
    if (!answer.IsSuccess())
        return {.Error = answer.Error};
    if (auto results = ReadSoapResults(answer.Body, operation, ResponseNamespace))
        return {.results = std::move(*results)};
    return {.Error = "The answer is not the response to " + operation + "."};
}

// The operation and the callback are taken by value, since the coroutine outlives the arguments of
// InvokeAsync.
Task<> SoapHttpClient::Complete(QString operation, std::list<PendingCall>::iterator call,
                                Completion completed)
{
    co_await NextFrame();
    co_await WaitUntil([call] { return call->Transfer->IsDone(); });

    // The flag is asked first, so a cancelled call completes as cancelled even if its answer had
    // already come.
    AsyncCompletedEventArgs outcome = call->IsCancelled ? AsyncCompletedEventArgs{.Cancelled = true}
                                                        : OutcomeOf(operation, call->Transfer->Reply());
    outcome.UserState = call->UserState;
    // Erasing destroys the transfer and the state, so the outcome has to be complete by now. The
    // callback runs last and no longer finds this call among the pending ones.
    m_pending.erase(call);
    completed(outcome);
}

} // namespace Dravik::VelantoConnect
