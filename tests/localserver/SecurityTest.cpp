#include "core/config/InitConfig.h"
#include "localserver/Refusal.h"
#include "platform/net/Http.h"
#include "platform/system/Files.h"
#include "server/account/LicenseServer.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "server/session/Encyription.h"
#include "support/TestEnvironment.h"
#include "support/server/LocalServerFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QTcpSocket>
#include <QUrl>

namespace Dravik::VelantoConnect::Testing {

namespace {

LoginResult TrySignIn(const QString& mail, const QString& password)
{
    return RunTask(Process(LicenseServer_Login{mail, password}))->Result;
}

QByteArray RunCommand(const QStringList& arguments)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/velanto-localserver", arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0);
    return process.readAllStandardOutput();
}

} // namespace

TEST(LocalServerSecurity, EveryCredentialIsCheckedAndANewSignInEndsTheOldSession)
{
    LocalServerFixture server({Ayse, Burak});
    const auto errorWith = [&](const DataServerRequest& credentials) {
        const auto post = HttpRequest::Post(server.Url() + "/api/user/teamUsers", Json::ToText(credentials),
                                            "application/json");
        return Json::FromText<DataServerResponse>(RunTask(Http::Send(post)).Body).Error.Number;
    };
    server.SignIn();
    const DataServerRequest good = ApplicationContainer::Credentials();
    EXPECT_EQ(errorWith(good), 0);
    EXPECT_EQ(errorWith({"x", good.UserId, good.UserToken, good.ApplicationId}), 3003);
    EXPECT_EQ(errorWith({good.SessionToken, good.UserId, "x", good.ApplicationId}), 3003);
    EXPECT_EQ(errorWith({good.SessionToken, 2, good.UserToken, good.ApplicationId}), 3003);
    EXPECT_EQ(errorWith({"", 2, "", good.ApplicationId}), 3003);
    EXPECT_EQ(errorWith({good.SessionToken, good.UserId, good.UserToken, "x"}), Refusal::UnknownApplication);

    server.SignIn();
    EXPECT_EQ(errorWith(good), 3003);
}

TEST(LocalServerSecurity, APasswordChangesOnlyWithTheOldOneAndIsNeverStored)
{
    LocalServerFixture server;
    EXPECT_EQ(TrySignIn(Ayse.Mail, "wrong"), LoginResult::WrongInfo);
    EXPECT_EQ(TrySignIn("' OR 1=1 --", Ayse.Password), LoginResult::WrongInfo);

    server.SignIn();
    EXPECT_FALSE(RunTask(Process(DataServer_ChangePassword{"wrong", "second secret"})));
    EXPECT_TRUE(RunTask(Process(DataServer_ChangePassword{Ayse.Password, "second secret"})));
    // What was written last may still be in the write-ahead log beside the file.
    const QByteArray stored = ReadWholeFile(server.DatabaseFile()).value()
                              + ReadWholeFile(server.DatabaseFile() + "-wal").value_or(QByteArray());
    for (const QString& secret :
         {QString("second secret"), Encyription::GetSHA512("second secret" + Encyription::GetRune()),
          ApplicationContainer::Credentials().SessionToken})
        EXPECT_FALSE(stored.contains(secret.toUtf8()));

    EXPECT_EQ(TrySignIn(Ayse.Mail, Ayse.Password), LoginResult::WrongInfo);
    EXPECT_EQ(TrySignIn(Ayse.Mail, "second secret"), LoginResult::Success);
}

TEST(LocalServerSecurity, MalformedAndOversizedRequestsGetAnErrorReply)
{
    const LocalServerFixture server;
    const auto errorOf = [&](const QByteArray& head, const QByteArray& body) {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", static_cast<quint16>(QUrl(server.DirectUrl()).port()));
        socket.write("POST " + head + "\r\n\r\n");
        socket.write(body);
        EXPECT_TRUE(socket.waitForDisconnected());
        return Json::FromText<DataServerResponse>(socket.readAll().split('\n').last()).Error.Number;
    };
    const auto sized = [&](const QByteArray& path, const QByteArray& body,
                           const QByteArray& type = "application/json") {
        return errorOf(path + " HTTP/1.1\r\nConnection: close\r\nContent-Type: " + type
                           + "\r\nContent-Length: " + QByteArray::number(body.size()),
                       body);
    };

    EXPECT_EQ(sized("/api/present/get", "{"), Refusal::Malformed);
    EXPECT_EQ(sized("/api/present/get", R"({"PresentId":[]})"), Refusal::Malformed);
    EXPECT_EQ(sized("/api/present/add", QByteArray(100'000, '[')), Refusal::Malformed);
    EXPECT_EQ(sized("/api/file/upload", "--x\r\nnonsense", "multipart/form-data; boundary=x"),
              Refusal::Malformed);
    EXPECT_EQ(sized("/api/nothing", "{}"), Refusal::NotFound);
    EXPECT_EQ(errorOf("/api/present/get HTTP/1.1\r\nTransfer-Encoding: chunked", ""), Refusal::Malformed);
    EXPECT_EQ(sized("/api/file/upload", QByteArray(220 << 20, 'x')), Refusal::TooLarge);
}

TEST(LocalServerSetup, MakesPrivateSecretsAndOneAccountOnce)
{
    // The user has begun the settings file with a key of their own, readable by anyone.
    const QString settings = TempFolder() + "/settings.json";
    const QString database = TempFolder() + "/new/data.sqlite";
    const QStringList setup{"setup", "--config", settings, "--database", database};
    ASSERT_TRUE(WriteFileSafely(settings, R"({"GeocoderAddress": "http://127.0.0.1:9/"})"));
    QFile::setPermissions(settings,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    EXPECT_TRUE(RunCommand(setup).contains("shown only this once: "));
    const QByteArray secrets = ReadWholeFile(settings).value();
    const auto config = Json::FromText<InitConfig>(secrets);
    EXPECT_EQ(config.RuneToken.size(), 36);
    EXPECT_EQ(config.LoginSalt.size(), 36);
    EXPECT_EQ(config.GeocoderAddress, "http://127.0.0.1:9/");
    for (const QString& path : {settings, database})
        EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));

    EXPECT_EQ(RunCommand(setup), "");
    EXPECT_EQ(ReadWholeFile(settings), secrets);
}

} // namespace Dravik::VelantoConnect::Testing
