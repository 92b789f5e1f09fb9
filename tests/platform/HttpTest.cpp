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

} // namespace
} // namespace Dravik::VelantoConnect::Testing
