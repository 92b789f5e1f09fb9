#pragma once

#include "model/messages/DataServerMessage.h"
#include "platform/net/Http.h"
#include "server/ServerReply.h"

#include <typeinfo>
#include <vector>

namespace Dravik::VelantoConnect {

namespace ContentTypes {
inline constexpr auto Json = "application/json";
inline constexpr auto FormData = "application/form-data";
inline constexpr auto WWWForm = "application/x-www-form-urlencoded";
} // namespace ContentTypes

/// Posts that the user can cancel as a whole: the transfers of the upload queue.
class VelantoHttpRequest
{
public:
    /// Sends a form or a text (see `HttpRequest::Post`) and reads the data server's reply. After an HTTP
    /// error a readable reply carries the status as its error number.
    template <std::derived_from<DataServerResponse> T>
    static Task<ServerReply<T>> Post(HttpRequest request)
    {
        const HttpReply answer = co_await Transfer(std::move(request));
        ServerReply<T> reply;
        auto record = Json::TryFromText<T>(answer.Body, &reply.Message);
        if (!record)
            co_return ServerReply<T>::Failure(ReportUnreadable(typeid(T), reply.Message, answer));

        reply.Response = std::move(*record);
        reply.Status = Judge(answer, reply->Error);
        reply.Message = reply->Error.Message;
        co_return reply;
    }

    /// Posts a JSON text to any service. `StopAllRequests` leaves it alone.
    template <typename T>
    static Task<ServerReply<T>> PostJson(QString url, QByteArray json,
                                         decltype(HttpRequest::Headers) headers = {})
    {
        HttpRequest request = HttpRequest::Post(std::move(url), std::move(json), ContentTypes::Json);
        request.Headers.insert(request.Headers.end(), headers.begin(), headers.end());
        const HttpReply answer = co_await Http::Send(std::move(request));

        QString error;
        auto record = Json::TryFromText<T>(answer.Body, &error);
        if (record && answer.IsSuccess())
            co_return ServerReply<T>::Success(std::move(*record));
        co_return ServerReply<T>{OperationStatus::FAILED, ReportJsonFailure(answer, error),
                                 record.value_or(T())};
    }

    /// Aborts every `Post` under way. Those whose tasks still run end as failed.
    static void StopAllRequests();

    static inline std::vector<HttpTransfer*> Requests;

private:
    static Task<HttpReply> Transfer(HttpRequest request);
    static OperationStatus Judge(const HttpReply& answer, DError& error);
    static QString ReportUnreadable(const std::type_info& type, const QString& reason,
                                    const HttpReply& answer);
    static QString ReportJsonFailure(const HttpReply& answer, const QString& parseError);
};

} // namespace Dravik::VelantoConnect
