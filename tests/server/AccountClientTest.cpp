/*
 * Starts a local HTTP server for the account requests and checks both what they send and how they
 * read its replies. A test puts the reply into the shared body, runs a request to its end and then
 * looks at the result or at the request that arrived. The handler copies the body as a request
 * comes in, so the body has to be set before the request is run. The decryption test at the end
 * stands apart and needs no server.
 */
#include "core/config/InitConfig.h"
#include "server/account/LicenseServer.h"
#include "server/session/Encyription.h"
#include "support/FakeHttpServer.h"
#include "support/TestEnvironment.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

class AccountClient : public testing::Test
{
protected:
    // The server is a member and so already listens when this body runs, which is why its address
    // is known here.
    AccountClient() { InitConfig::Get().LicenseWAN = server.Url(); }

    QByteArray body;
    FakeHttpServer server{[this](const ReceivedRequest&) { return FakeAnswer{.Body = body}; }};
};

} // namespace

TEST_F(AccountClient, SignInSendsTheSaltedHashAndReadsTheThreeKindsOfAnswer)
{
    InitConfig::Get().LoginSalt = "tuz";
    // A bare 0 means wrong details, while JSON without a user id counts as an error and not as a
    // refused sign-in.
    const std::pair<QByteArray, LoginResult> cases[] = {{"0", LoginResult::WrongInfo},
                                                        {"<html>", LoginResult::Error},
                                                        {"{}", LoginResult::Error},
                                                        {R"({"user_id":"12"})", LoginResult::Success}};
    for (const auto& [answer, result] : cases) {
        body = answer;
        EXPECT_EQ(RunTask(Process(LicenseServer_Login{"a+b@x.org", "şğİ"}))->Result, result)
            << answer.constData();
    }
    EXPECT_EQ(server.Requests().back().Target, "/rest.php");
    EXPECT_EQ(server.Requests().back().Body,
              "mail=a%2Bb%40x.org&pass="
              "f13a937f23f07cec99703096acbf208435d8b391513422dd1ae2e4abf3b009ef"
              "e054125cb74ed6b18c9ae36ebf227d9cb4d7b03f69c0e19cd1ae70faa13d7d85");
}

TEST_F(AccountClient, OnlyAFoundUserIsRemembered)
{
    body = "0";
    EXPECT_EQ(RunTask(Process(LicenseServer_GetUserInfo{4}))->Result, UserInfoResult::NotFound);
    body = "garbage";
    EXPECT_FALSE(RunTask(Process(LicenseServer_GetUserInfo{4})));
    body = R"({"name":"Ada","surname":"Ak"})";
    RunTask(Process(LicenseServer_GetUserInfo{4}));
    EXPECT_EQ(RunTask(Process(LicenseServer_GetUserInfo{4}))->FullName(), "Ada Ak");
    // Four calls make three requests: the 0 and the garbage were not remembered, the first found
    // user was, and so the last call was answered without the server.
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(server.Requests().back().Body, "userid=4");
}

TEST_F(AccountClient, TheMailCannotChangeTheAccountPagesQuery)
{
    LicenseServerController::SetUserMail("a+b&c#d@x.org");
    // Unescaped, the & would begin another parameter and the # would cut the query off.
    EXPECT_EQ(LicenseServerController::URL_Parameter_UserMail, "?mail=a%2Bb%26c%23d%40x.org");
}

TEST(Aes, DecryptsWhatOpenSslEncryptedAndNothingElse)
{
    const QString cipher = "/27xTk3J9Zb6M5HqW9VeY2D8ZZYJc9LDWYK0Bz66EOI=";
    EXPECT_EQ(SecurityController::Decrypt("anahtar", cipher), "gizli şey, 2 blok boyu");
    EXPECT_FALSE(SecurityController::Decrypt("another", cipher));
    EXPECT_FALSE(SecurityController::Decrypt("anahtar", ""));
    EXPECT_FALSE(SecurityController::Decrypt("", cipher));
}

} // namespace Dravik::VelantoConnect::Testing
