#include "platform/net/Http.h"
#include "support/FakeHttpServer.h"
#include "support/TestEnvironment.h"

namespace Dravik::VelantoConnect::Testing {
namespace {

TEST(Http, PostsAFullyEncodedFormAndNamesTheProduct)
{
    FakeHttpServer server([](const auto&) { return FakeAnswer{.Body = "yes"}; });
    const HttpReply reply = RunTask(Http::Send(
        HttpRequest::Post(server.Url("/a?b=%2B"), HttpForm().AddField("mail", "a+b &ğ").AddField("n", 3))));

    EXPECT_TRUE(reply.IsSuccess());
    EXPECT_EQ(reply.Body, "yes");
    const ReceivedRequest& sent = server.Requests().at(0);
    EXPECT_EQ(sent.Target, "/a?b=%2B");
    EXPECT_EQ(sent.Body, "mail=a%2Bb%20%26%C4%9F&n=3");
    EXPECT_TRUE(sent.Headers["user-agent"].startsWith("VelantoConnect/"));
}

TEST(Http, EveryKindOfFailureIsOneAndHidesTheAddress)
{
    for (const auto& [answer, status] :
         {std::pair{FakeAnswer{.Status = 500}, 500}, {FakeAnswer::Drop(), 0}, {FakeAnswer::Silence(), 0}}) {
        FakeHttpServer server([answer](const auto&) { return answer; });
        const double timeout = answer.Behaviour == FakeAnswer::Manner::StaySilent ? 0.2 : 0;
        const HttpReply reply = RunTask(Http::Send(HttpRequest::Get(server.Url("/?key=secret"), timeout)));
        EXPECT_EQ(reply.Status, status);
        EXPECT_FALSE(reply.Error.isEmpty());
        EXPECT_FALSE(reply.Error.contains("secret"));
    }
    EXPECT_FALSE(RunTask(Http::Send(HttpRequest::Get("file:///etc/passwd"))).IsSuccess());
}

TEST(Http, StoppingTheTaskAbortsTheRequest)
{
    FakeHttpServer server([](const auto&) { return FakeAnswer::Silence(); });
    TaskOwner owner;
    owner.Run(Http::Send(HttpRequest::Get(server.Url())));
    ASSERT_TRUE(StepUntil([&] { return server.OpenRequests() == 1; }));
    owner.StopAll();
    EXPECT_TRUE(StepUntil([&] { return server.OpenRequests() == 0; }));
}

/// Sends that many requests at once to a server that answers each after a while, and gives the most that
/// were open there at a time.
int MostAtOnce(int count)
{
    FakeHttpServer server([](const auto&) { return FakeAnswer{.Body = "yes", .DelayMilliseconds = 200}; });
    TaskOwner owner;
    int succeeded = 0;
    for (int request = 0; request < count; ++request)
        owner.Run(Http::Send(HttpRequest::Get(server.Url())),
                  [&](const HttpReply& reply) { succeeded += reply.IsSuccess(); });
    EXPECT_TRUE(StepUntil([&] { return owner.IsIdle(); }));
    EXPECT_EQ(succeeded, count);
    return server.MostOpenRequests();
}

TEST(Http, RunsAsManyRequestsToOneHostAtOnceAsTheLargestAllowanceAndOtherwiseSix)
{
    EXPECT_EQ(MostAtOnce(20), 6);
    {
        const Http::ParallelRequests few(4);
        const Http::ParallelRequests many(15);
        EXPECT_EQ(MostAtOnce(20), 15);

        // Requests that were given up leave their places to the next ones.
        FakeHttpServer silent([](const auto&) { return FakeAnswer::Silence(); });
        TaskOwner owner;
        for (int request = 0; request < 15; ++request)
            owner.Run(Http::Send(HttpRequest::Get(silent.Url())));
        ASSERT_TRUE(StepUntil([&] { return silent.OpenRequests() == 15; }));
        owner.StopAll();
        ASSERT_TRUE(StepUntil([&] { return silent.OpenRequests() == 0; }));
        EXPECT_EQ(MostAtOnce(15), 15);
    }
    EXPECT_EQ(MostAtOnce(20), 6);
}

TEST(Http, RequestsBeyondTheFirstSixSendTheCookiesThatTheServerSet)
{
    FakeHttpServer server([](const ReceivedRequest& request) {
        if (request.Path() == "/sign-in")
            return FakeAnswer{.Headers = "Set-Cookie: visit=7; Path=/\r\n"};
        return FakeAnswer{.Body = request.Headers.value("cookie"), .DelayMilliseconds = 200};
    });
    ASSERT_TRUE(RunTask(Http::Send(HttpRequest::Get(server.Url("/sign-in")))).IsSuccess());

    const Http::ParallelRequests parallel(15);
    TaskOwner owner;
    QStringList cookies;
    for (int request = 0; request < 15; ++request)
        owner.Run(Http::Send(HttpRequest::Get(server.Url("/tile"))),
                  [&](const HttpReply& reply) { cookies << QString(reply.Body); });
    ASSERT_TRUE(StepUntil([&] { return owner.IsIdle(); }));
    EXPECT_EQ(server.MostOpenRequests(), 15);
    EXPECT_EQ(cookies, QStringList(15, "visit=7"));
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
