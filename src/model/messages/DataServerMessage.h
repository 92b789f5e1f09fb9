#pragma once

#include "platform/json/Json.h"

#include <QString>

#include <concepts>

namespace Dravik::VelantoConnect {

/// What opens the body of every data-server request; the request's own fields follow.
///
/// A request is a record of those fields that also names its `EndPoint` and its `Response` type.
struct DataServerRequest
{
    QString SessionToken;
    int UserId = 0;
    QString UserToken;
    QString ApplicationId;

    JSON_FIELDS(SessionToken, UserId, UserToken, ApplicationId)
};

struct DError
{
    /// The user has signed in elsewhere since this session began.
    static constexpr int InvalidSession = 3003;

    /// 0 means no error.
    int Number = 0;
    QString Message;

    JSON_FIELDS(Number, Message)
};

struct DataServerResponse
{
    DError Error;

    JSON_FIELDS(Error)
};

template <typename T>
concept DataServerMessage = std::derived_from<typename T::Response, DataServerResponse>;

/// Marks a request that may move many megabytes, or that waits for a third party, and so gets more time.
template <typename T>
concept SlowMessage = T::IsSlow;

/// Marks a request whose own fields must never be written down.
template <typename T>
concept SecretMessage = T::IsSecret;

inline constexpr auto ConnectionTestEndPoint = "/api/connection/test";

} // namespace Dravik::VelantoConnect
