#pragma once

#include "core/config/VersionInfo.h"
#include "model/messages/AccountMessages.h"
#include "platform/loop/Task.h"
#include "server/ServerReply.h"

#include <map>

namespace Dravik::VelantoConnect {

/// Where the account server and its web pages are.
class LicenseServerController
{
public:
    static constexpr auto URL_Extension_LoginPage = "/login-user";
    static constexpr auto URL_Extension_VelantoPage = "/velanto";

    /// "?mail=" and the e-mail of the latest attempt to sign in; empty before the first.
    static inline QString URL_Parameter_UserMail;
    /// A server that stays silent must not hold the sign-in screen for ever.
    static inline double TimeoutSeconds = 15;

    static QString ServerAdress();
    static void SetUserMail(const QString& mail);

    /// These open the system's browser.
    static void OpenLandingPage();
    static void OpenVelantoPage();
    static void OpenAccountPage();
};

struct LicenseServer_ConnectionTest
{
    using Response = LicenseServerResponse;
};

struct LicenseServer_GetVersionInfo
{
    using Response = VersionInfo;
};

struct LicenseServer_Login
{
    using Response = LoginResponse;

    QString Mail;
    /// As typed; only its salted hash is sent.
    QString Password;
};

struct LicenseServer_GetDataServer
{
    using Response = GetDataServerResponse;

    QString TeamId;
};

struct LicenseServer_GetUserInfo
{
    using Response = UserInfoResponse;

    /// The users found so far in this run. Asking for one of them sends nothing.
    static inline std::map<int, UserInfoResponse> Cache;

    int UserId = 0;
};

/// Sends a request to the account server. Wrong credentials and an unknown user are answers, not failures:
/// see the `Result` of those replies.
Task<ServerReply<LicenseServerResponse>> Process(LicenseServer_ConnectionTest request);
Task<ServerReply<VersionInfo>> Process(LicenseServer_GetVersionInfo request);
Task<ServerReply<LoginResponse>> Process(LicenseServer_Login request);
Task<ServerReply<GetDataServerResponse>> Process(LicenseServer_GetDataServer request);
Task<ServerReply<UserInfoResponse>> Process(LicenseServer_GetUserInfo request);

} // namespace Dravik::VelantoConnect
