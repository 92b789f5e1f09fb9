#pragma once

#include "model/messages/FileMessages.h"
#include "model/messages/PresentMessages.h"
#include "model/messages/SceneMessages.h"
#include "model/messages/UserMessages.h"
#include "model/messages/WfsMessages.h"
#include "server/ServerReply.h"
#include "server/data/DataServerController.h"

namespace Dravik::VelantoConnect {

/// Sends a request to the data server in the name of the signed-in user.
///
///     const auto reply = co_await Process(DataServer_GetPreview{file->Id});
///     if (!reply)
///         co_return false;
template <DataServerMessage Request>
Task<ServerReply<typename Request::Response>> Process(Request request)
{
    DataServerCall call{
        .EndPoint = Request::EndPoint, .IsSlow = SlowMessage<Request>, .IsSecret = SecretMessage<Request>};
    call.WriteFields = [&request](JsonWriter& writer) {
        if constexpr (JsonRecord<Request>)
            Json::WriteMembers(writer, request);
        else
            Q_UNUSED(request)
    };

    ServerReply<typename Request::Response> reply;
    call.ReadAnswer = [&reply](const QByteArray& body) {
        reply.Response = Json::FromText<typename Request::Response>(body);
        return reply->Error;
    };

    std::tie(reply.Status, reply.Message) = co_await DataServerController::Process(std::move(call));
    co_return reply;
}

} // namespace Dravik::VelantoConnect
