#pragma once

#include "platform/json/Json.h"

#include <QString>

namespace Dravik::VelantoConnect {

/// The account server's scripts and pages, under its base address.
namespace AccountPath {
inline constexpr auto ConnectionTest = "/test_endpoint.php";
inline constexpr auto Version = "/get-version-info.php";
inline constexpr auto Login = "/rest.php";
inline constexpr auto DataServer = "/get_server.php";
inline constexpr auto User = "/rest_user_info.php";
} // namespace AccountPath

/// The whole answer to wrong credentials, and to a question about an unknown user.
inline constexpr auto AccountRefusal = "0";

struct LicenseServerResponse
{};

enum class LoginResult { Success = 0, WrongInfo = 1, Error = 5 };

struct LoginResponse : LicenseServerResponse
{
    /// Set by the client.
    LoginResult Result = LoginResult::Success;
    int user_id = 0;
    int parent_id = 0;
    QString user_token;
    QString name;
    QString corporate;
    /// Below 1 for a user without a team.
    int TeamID = 0;
    bool first_login = false;
    /// The data server's address on the internet.
    QString DataServer;
    /// The data server's address in the team's own network.
    QString DataServerLocal;
    QString session_token;
    QString username;

    JSON_FIELDS(user_id, parent_id, user_token, name, corporate, TeamID, first_login, DataServer,
                DataServerLocal, session_token, username)
};

struct GetDataServerResponse : LicenseServerResponse
{
    QString DataServer;
    QString DataServerLocal;

    JSON_FIELDS(DataServer, DataServerLocal)
};

enum class UserInfoResult { Success = 0, NotFound = 1 };

struct UserInfoResponse : LicenseServerResponse
{
    /// Set by the client, like the id.
    UserInfoResult Result = UserInfoResult::Success;
    int userId = 0;
    QString name;
    QString surname;
    QString corporate;

    QString FullName() const { return name + " " + surname; }

    JSON_FIELDS(name, surname, corporate)
};

} // namespace Dravik::VelantoConnect
