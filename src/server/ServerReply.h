#pragma once

#include "platform/loop/Event.h"
#include "platform/loop/TaskOwner.h"

#include <QString>

#include <functional>

namespace Dravik::VelantoConnect {

enum class OperationStatus { FAILED = 0, COMPLETED = 1, INVALID_SESSION = 2 };

/// How a request to either server ended. It tests true only when the server did what was asked: it is false
/// for no answer, an HTTP error, an unreadable answer and an answer with an error number.
template <typename T>
struct ServerReply
{
    OperationStatus Status = OperationStatus::FAILED;
    /// Says, for the user, why the request failed.
    QString Message;
    /// As far as it was read. After a failure only its `Error` means anything.
    T Response;

    static ServerReply Success(T response) { return {OperationStatus::COMPLETED, {}, std::move(response)}; }
    static ServerReply Failure(QString message) { return {OperationStatus::FAILED, std::move(message), {}}; }

    explicit operator bool() const { return Status == OperationStatus::COMPLETED; }
    const T& operator*() const { return Response; }
    const T* operator->() const { return &Response; }
    T& operator*() { return Response; }
    T* operator->() { return &Response; }
};

/// The failure text for an answer that arrived but is not what was asked for.
QString UnreadableAnswerText();

/// Holds the requests that `Send` has started. They end with the screen that is open.
TaskOwner& ScreenRequests();

/// Starts a request of either server for a caller that is no task. Exactly one callback runs, unless the
/// screen is left first.
template <typename Request>
void Send(Request request, std::function<void(const typename Request::Response&)> onSuccess,
          std::function<void(const QString&)> onFailed)
{
    ScreenRequests().Run(Process(std::move(request)), [onSuccess, onFailed](const auto& reply) {
        if (reply)
            Invoke(onSuccess, *reply);
        else
            Invoke(onFailed, reply.Message);
    });
}

} // namespace Dravik::VelantoConnect
