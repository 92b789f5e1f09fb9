/*
 * Carries one type-erased request to the data server and turns what comes back into a status and a
 * text. `Process` posts the credentials and the request's own fields as one JSON object, then
 * sorts the outcome by HTTP success, by whether the answer can be read and by the server's error
 * number, in that order. `FindAvailableAdress` probes the configured addresses and notes the
 * result in the shared `DataServerConfig`, without which neither of the two sends anything.
 */
#include "server/data/DataServerController.h"

#include "core/text/STR.h"
#include "platform/net/Http.h"
#include "platform/system/Log.h"
#include "server/data/FailureDump.h"
#include "server/data/ServerWords.h"
#include "server/data/VelantoHttpRequest.h"
#include "server/session/ApplicationContainer.h"
#include "ui/Araclar.h"

#include <QCoreApplication>

namespace Dravik::VelantoConnect {

namespace {

// The two waits add up: with both servers silent, the search gives up after about 3 + 5 = 8
// seconds.
constexpr double LanTimeoutSeconds = 3;
constexpr double WanTimeoutSeconds = 5;

// `WriteFields` adds members to the object opened here and must not open one of its own. A request
// without fields sends the credentials alone.
QByteArray WireBody(const DataServerCall& call)
{
    JsonWriter writer(JsonStyle::Compact);
    writer.BeginObject();
    Json::WriteMembers(writer, ApplicationContainer::Credentials());
    call.WriteFields(writer);
    writer.EndObject();
    return writer.Take();
}

// The user id stands in for the credentials. A secret request loses its own fields too, so that
// its dump shows nothing but who sent it.
QByteArray BodyWithoutSecrets(const DataServerCall& call)
{
    JsonWriter writer(JsonStyle::Compact);
    writer.BeginObject();
    Json::WriteMember(writer, "UserId", ApplicationContainer::UserId());
    if (!call.IsSecret)
        call.WriteFields(writer);
    writer.EndObject();
    return writer.Take();
}

QString FailureText(const QString& reason, int code)
{
    return QString("%1: %2 [Code: %3]").arg(STR::Error(), reason, QString::number(code));
}

std::pair<OperationStatus, QString> Fail(const DataServerCall& call, const QString& reason,
                                         const HttpReply& answer)
{
    const QString message = FailureText(reason, answer.Status);
    // An error page may quote the request that caused it.
    WriteFailureDump(call.EndPoint, message, BodyWithoutSecrets(call),
                     call.IsSecret ? QByteArray() : answer.Body);
    return {OperationStatus::FAILED, message};
}

// The strings are taken by value because the coroutine still needs them after it has been
// suspended.
Task<bool> Answers(QString address, QString kind, double timeoutSeconds)
{
    const QString url = address + ConnectionTestEndPoint;
    const HttpReply answer = co_await Http::Send(HttpRequest::Get(url, timeoutSeconds));
    Log::Info(url + " => " + QString::number(answer.Status));
    // Even a 404 or 500 proves that a server is listening there, so only status 0 counts as
    // silence.
    if (answer.Status == 0)
        Log::Info("Connect to " + kind + " Server Failed: " + address);
    co_return answer.Status != 0;
}

} // namespace

Task<std::pair<OperationStatus, QString>> DataServerController::Process(DataServerCall call)
{
    if (!DataServerConfig)
        co_return Fail(call, STR::NotSignedIn(), {});

    const HttpReply answer = co_await Http::Send(
        HttpRequest::Post(DataServerConfig->GetServer() + call.EndPoint, WireBody(call), ContentTypes::Json,
                          call.IsSlow ? SlowTimeoutSeconds : TimeoutSeconds));
    if (!answer.IsSuccess())
        co_return Fail(call, answer.Error, answer);

    // `ReadAnswer` fills the reply held by the awaiting caller, which must therefore stay alive
    // until this task ends.
    DError error;
    try {
        error = call.ReadAnswer(answer.Body);
    } catch (const JsonError&) {
        co_return Fail(call, UnreadableAnswerText(), answer);
    }

    // This comes before the general test for a non-zero number, which would otherwise report an
    // ended session as a plain failure.
    if (error.Number == DError::InvalidSession) {
        ReportInvalidSession();
        co_return {OperationStatus::INVALID_SESSION, STR::InvalidSession()};
    }
    // The code shown here is the server's own error number, not the HTTP status: number 7 ends the
    // text with "[Code: 7]". Such a refusal leaves no dump.
    if (error.Number != 0)
        co_return {OperationStatus::FAILED, FailureText(InUiLanguage(error.Message), error.Number)};
    co_return {OperationStatus::COMPLETED, QString()};
}

Task<std::optional<QString>> DataServerController::FindAvailableAdress()
{
    if (!DataServerConfig)
        co_return std::nullopt;

    const QString lan = DataServerConfig->LAN;
    if (!lan.isEmpty() && co_await Answers(lan, "LAN", LanTimeoutSeconds)) {
        DataServerConfig->UsedAdressType = DataServerAddressType::LAN;
        co_return lan;
    }
    const QString wan = DataServerConfig->WAN;
    if (co_await Answers(wan, "WAN", WanTimeoutSeconds)) {
        DataServerConfig->UsedAdressType = DataServerAddressType::WAN;
        co_return wan;
    }
    DataServerConfig->UsedAdressType = DataServerAddressType::None;
    co_return std::nullopt;
}

void DataServerController::ReportInvalidSession()
{
    // Every request under way ends like this, and one box says it all.
    static QPointer<QObject> box;
    // A `QPointer` turns null when its object is destroyed, so the test never meets a dangling
    // pointer.
    if (!box)
        box = Araclar::uyariPenceresi(STR::InvalidSession(), [] { QCoreApplication::quit(); });
}

} // namespace Dravik::VelantoConnect
