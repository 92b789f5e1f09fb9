#pragma once

#include "platform/loop/TaskOwner.h"
#include "platform/net/Http.h"

#include <QVariant>

#include <functional>
#include <list>
#include <stdexcept>
#include <vector>

namespace Dravik::VelantoConnect {

/// A network failure, an HTTP error, a SOAP fault, an unreadable answer or a cancelled call.
class SoapError : public std::runtime_error
{
public:
    explicit SoapError(const QString& message)
        : std::runtime_error(message.toStdString())
    {}
};

struct SoapCall
{
    QString Operation;
    /// Texts and flags, by name and in order.
    std::vector<std::pair<QString, QVariant>> Parameters;
};

/// How an asynchronous call ended.
struct AsyncCompletedEventArgs
{
    QVariantList results;
    /// Empty unless the call failed.
    QString Error;
    bool Cancelled = false;
    QVariant UserState;

    /// Null when the answer has no result. Throws `SoapError` for a failed or cancelled call.
    QVariant FirstResult() const;
};

/// A SOAP 1.1 client in the remote-procedure style with SOAP encoding.
class SoapHttpClient
{
public:
    QString Url;
    QString RequestNamespace;
    QString ResponseNamespace;
    double TimeoutSeconds = 100;

    /// Cancels the pending calls that were started with this state. They complete as cancelled.
    void CancelAsync(const QVariant& userState);

protected:
    using Completion = std::function<void(const AsyncCompletedEventArgs&)>;

    /// Returns only when the answer is there; the user's input waits meanwhile.
    AsyncCompletedEventArgs Invoke(const SoapCall& call) const;
    void InvokeAsync(const SoapCall& call, Completion completed, const QVariant& userState);

private:
    struct PendingCall
    {
        QVariant UserState;
        std::unique_ptr<HttpTransfer> Transfer;
        bool IsCancelled = false;
    };

    HttpRequest RequestFor(const SoapCall& call) const;
    AsyncCompletedEventArgs OutcomeOf(const QString& operation, const HttpReply& answer) const;
    Task<> Complete(QString operation, std::list<PendingCall>::iterator call, Completion completed);

    std::list<PendingCall> m_pending;
    TaskOwner m_tasks;
};

} // namespace Dravik::VelantoConnect
