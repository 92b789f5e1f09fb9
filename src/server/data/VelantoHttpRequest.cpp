/*
 * Keeps a list of the form transfers under way so that they can be aborted together, and turns
 * their answers into statuses, texts and log entries. After `Transfer`, `Post` calls `Judge` for a
 * record it could read and `ReportUnreadable` for one it could not.
 */
#include "server/data/VelantoHttpRequest.h"

#include "platform/system/Log.h"
#include "server/data/FailureDump.h"

#include <QScopeGuard>

#include <cxxabi.h>

namespace Dravik::VelantoConnect {

namespace {

QString NameOf(const std::type_info& type)
{
    // The demangler allocates with `malloc`, hence `free` as the deleter. The last section of
    // "A::B::UploadFileResponse" is "UploadFileResponse".
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return QString::fromLatin1(name.get()).section("::", -1);
}

} // namespace

void VelantoHttpRequest::StopAllRequests()
{
    // The list is emptied first, so a transfer that ends during `Abort` and removes itself cannot
    // disturb the loop.
    for (HttpTransfer* transfer : std::exchange(Requests, {}))
        transfer->Abort();
}

Task<HttpReply> VelantoHttpRequest::Transfer(HttpRequest request)
{
    HttpTransfer transfer(request);
    Requests.push_back(&transfer);
    // The list holds a bare pointer into this coroutine's frame. The guard removes it even if the
    // task is destroyed while waiting.
    const auto forget = qScopeGuard([&transfer] { std::erase(Requests, &transfer); });
    co_await WaitUntil([&transfer] { return transfer.IsDone(); });
    co_return transfer.Reply();
}

OperationStatus VelantoHttpRequest::Judge(const HttpReply& answer, DError& error)
{
    if (!answer.IsSuccess()) {
        // The HTTP status replaces any error number from the body, so after a 500 even an ended
        // session is reported as `FAILED`.
        error = {answer.Status, answer.Error};
        Log::Error(WithoutCredentials(QString::fromUtf8(answer.Body)));
        WriteInternalError(answer.Body);
        return OperationStatus::FAILED;
    }
    if (error.Number == DError::InvalidSession)
        return OperationStatus::INVALID_SESSION;
    return error.Number == 0 ? OperationStatus::COMPLETED : OperationStatus::FAILED;
}

QString VelantoHttpRequest::ReportUnreadable(const std::type_info& type, const QString& reason,
                                             const HttpReply& answer)
{
    if (!answer.IsSuccess() && answer.Body.isEmpty())
        Log::Error(answer.Error);
    else
        Log::Warning(NameOf(type) + "  RESPONSE: " + reason);
    return answer.IsSuccess() ? UnreadableAnswerText() : answer.Error;
}

QString VelantoHttpRequest::ReportJsonFailure(const HttpReply& answer, const QString& parseError)
{
    const QString message =
        answer.IsSuccess() ? parseError
                           : QString("Error: %1[Code: %2]").arg(answer.Error, QString::number(answer.Status));
    Log::Error(message);
    return message;
}

} // namespace Dravik::VelantoConnect
