#include "server/account/LicenseServer.h"

#include "core/config/InitConfig.h"
#include "model/messages/SignInHash.h"
#include "platform/net/Http.h"
#include "platform/system/Log.h"
#include "server/data/VelantoHttpRequest.h"
#include "server/session/Encyription.h"

#include <QDesktopServices>
#include <QUrl>

namespace Dravik::VelantoConnect {

namespace {

void OpenPage(const QString& path)
{
    QDesktopServices::openUrl(QUrl(LicenseServerController::ServerAdress() + path));
}

/// Posts the form, or without one gets the script. `read` turns the answer's text into the reply.
template <typename T>
Task<ServerReply<T>> Ask(QString script, std::optional<HttpForm> form,
                         ServerReply<T> (*read)(const QByteArray&))
{
    const QString url = LicenseServerController::ServerAdress() + script;
    HttpRequest request = form ? HttpRequest::Post(url, *form) : HttpRequest::Get(url);
    request.TimeoutSeconds = LicenseServerController::TimeoutSeconds;
    if (!form)
        request.Headers.emplace_back("Content-Type", ContentTypes::Json);

    const HttpReply answer = co_await Http::Send(std::move(request));
    if (answer.IsSuccess())
        co_return read(answer.Body);

    Log::Error(QString("%1 ==> Error: %2 [Code: %3]").arg(url, answer.Error, QString::number(answer.Status)));
    co_return ServerReply<T>::Failure(answer.Error);
}

template <typename T>
ServerReply<T> ReadRecord(const QByteArray& body)
{
    QString error;
    if (auto record = Json::TryFromText<T>(body, &error))
        return ServerReply<T>::Success(std::move(*record));
    Log::Error(error);
    return ServerReply<T>::Failure(UnreadableAnswerText());
}

ServerReply<LicenseServerResponse> ReadNothing(const QByteArray&)
{
    return ServerReply<LicenseServerResponse>::Success({});
}

ServerReply<LoginResponse> ReadLogin(const QByteArray& body)
{
    if (body == AccountRefusal)
        return ServerReply<LoginResponse>::Success({.Result = LoginResult::WrongInfo});

    QString error = "the answer names no user";
    const auto login = Json::TryFromText<LoginResponse>(body, &error);
    if (login && login->user_id > 0)
        return ServerReply<LoginResponse>::Success(*login);
    Log::Error("Login Response Json Error: " + error);
    return ServerReply<LoginResponse>::Success({.Result = LoginResult::Error});
}

ServerReply<UserInfoResponse> ReadUser(const QByteArray& body)
{
    if (body == AccountRefusal)
        return ServerReply<UserInfoResponse>::Success({.Result = UserInfoResult::NotFound});
    return ReadRecord<UserInfoResponse>(body);
}

} // namespace

QString LicenseServerController::ServerAdress()
{
    return InitConfig::Get().LicenseWAN;
}

void LicenseServerController::SetUserMail(const QString& mail)
{
    URL_Parameter_UserMail = "?mail=" + QString::fromLatin1(QUrl::toPercentEncoding(mail));
}

void LicenseServerController::OpenLandingPage()
{
    OpenPage({});
}

void LicenseServerController::OpenVelantoPage()
{
    OpenPage(URL_Extension_VelantoPage);
}

void LicenseServerController::OpenAccountPage()
{
    OpenPage(URL_Extension_LoginPage + URL_Parameter_UserMail);
}

Task<ServerReply<LicenseServerResponse>> Process(LicenseServer_ConnectionTest)
{
    return Ask(AccountPath::ConnectionTest, std::nullopt, &ReadNothing);
}

Task<ServerReply<VersionInfo>> Process(LicenseServer_GetVersionInfo)
{
    auto reply = co_await Ask(AccountPath::Version, std::nullopt, &ReadRecord<VersionInfo>);
    reply->Result = VersionComparisonResult::NoUpdates;
    co_return reply;
}

Task<ServerReply<LoginResponse>> Process(LicenseServer_Login request)
{
    const QString hash = SignInHash(request.Password, Encyription::GetRune());
    return Ask(AccountPath::Login, HttpForm().AddField("mail", request.Mail).AddField("pass", hash),
               &ReadLogin);
}

Task<ServerReply<GetDataServerResponse>> Process(LicenseServer_GetDataServer request)
{
    return Ask(AccountPath::DataServer, HttpForm().AddField("teamid", request.TeamId),
               &ReadRecord<GetDataServerResponse>);
}

Task<ServerReply<UserInfoResponse>> Process(LicenseServer_GetUserInfo request)
{
    auto& cache = LicenseServer_GetUserInfo::Cache;
    if (const auto known = cache.find(request.UserId); known != cache.end())
        co_return ServerReply<UserInfoResponse>::Success(known->second);

    auto reply = co_await Ask(AccountPath::User, HttpForm().AddField("userid", request.UserId), &ReadUser);
    reply->userId = request.UserId;
    if (reply && reply->Result == UserInfoResult::Success)
        cache.try_emplace(request.UserId, *reply);
    co_return reply;
}

} // namespace Dravik::VelantoConnect
