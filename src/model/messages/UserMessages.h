/*
 * Describes the data server's calls about users, passwords and upload limits, each request naming
 * its path and reply type. The team and upload-size requests have no body fields, so the path
 * alone says what they ask for.
 */
#pragma once

#include "model/messages/DataServerMessage.h"

namespace Dravik::VelantoConnect {

struct UserCheckResponse : DataServerResponse
{
    bool IsCreated = false;

    JSON_FIELDS(Error, IsCreated)
};

// Ids only; names are not part of this reply.
struct TeamUsersResponse : DataServerResponse
{
    std::vector<int> UserList;

    JSON_FIELDS(Error, UserList)
};

struct GetUploadFileSizeResponse : DataServerResponse
{
    /// In bytes, like the next.
    qint64 MaxUploadSize = 0;
    qint64 MaxRequestLength = 0;

    JSON_FIELDS(Error, MaxUploadSize, MaxRequestLength)
};

// Adds no fields, so the outcome has to be read from the base.
struct ChangePasswordResponse : DataServerResponse
{};

struct DataServer_UserCheckRequest
{
    static constexpr auto EndPoint = "/api/user/check";
    using Response = UserCheckResponse;

    /// The team id of the sign-in reply.
    int ManagerId = 0;

    JSON_FIELDS(ManagerId)
};

struct DataServer_GetTeamUsers
{
    static constexpr auto EndPoint = "/api/user/teamUsers";
    using Response = TeamUsersResponse;
};

struct DataServer_GetUploadFileSize
{
    static constexpr auto EndPoint = "/api/settings/uploadsize";
    using Response = GetUploadFileSizeResponse;
};

struct DataServer_ChangePassword
{
    static constexpr auto EndPoint = "/api/Account/changepassword";
    // The body carries the old and the new password.
    static constexpr bool IsSecret = true;
    using Response = ChangePasswordResponse;

    QString OldPassword;
    QString NewPassword;

    JSON_FIELDS(OldPassword, NewPassword)
};

} // namespace Dravik::VelantoConnect
