#include "platform/net/Http.h"
#include "support/FakeHttpServer.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QProcess>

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

TEST(Http, TheNetworkEndsWithItsScopeBeforeTheApplicationObject)
{
    FakeHttpServer server([](const auto&) { return FakeAnswer::Silence(); });
    TaskOwner owner;
    std::vector<HttpReply> replies;
    {
        const Http::Scope scope;
        for (int index = 0; index < 3; ++index)
            owner.Run(Http::Send(HttpRequest::Get(server.Url())),
                      [&](HttpReply reply) { replies.push_back(reply); });
        ASSERT_TRUE(StepUntil([&] { return server.OpenRequests() == 3; }));
        EXPECT_TRUE(QCoreApplication::instance()->findChildren<QNetworkAccessManager*>().isEmpty());
    }
    StepFrames(2);
    ASSERT_EQ(replies.size(), 3U);
    for (const HttpReply& reply : replies)
        EXPECT_EQ(reply.Status, 0);
    // A new one serves what comes after.
    server.SetHandler([](const auto&) { return FakeAnswer{.Body = "yes"}; });
    EXPECT_EQ(RunTask(Http::Send(HttpRequest::Get(server.Url()))).Body, "yes");
}

// Run by the next test in a process of its own: it leaves with many requests still under way, some of them
// with their answers arriving, so that the network's own threads are busy while the program ends.
TEST(Http, DISABLED_LeavesWhileRequestsAreUnderWay)
{
    auto* server = new FakeHttpServer([count = 0](const auto&) mutable {
        ++count;
        return FakeAnswer{.Body = QByteArray(512 * 1024, 'x'), .DelayMilliseconds = (count % 4) * 5};
    });
    auto* owner = new TaskOwner;
    for (int index = 0; index < 40; ++index)
        owner->Run(Http::Send(HttpRequest::Get(server->Url(QString("/%1").arg(index)))));
    ASSERT_TRUE(StepUntil([&] { return server->Requests().size() >= 12; }));
    QElapsedTimer answering;
    answering.start();
    (void)StepUntil([&] { return answering.elapsed() >= 10; });
    // Neither is deleted: the program ends with both still at work.
}

TEST(Http, AProgramEndsCleanlyWhileRequestsAreUnderWay)
{
    constexpr int Runs = 40;
    for (int run = 0; run < Runs; ++run) {
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(),
                      {"--gtest_also_run_disabled_tests",
                       "--gtest_filter=Http.DISABLED_LeavesWhileRequestsAreUnderWay"});
        ASSERT_TRUE(program.waitForFinished(60000));
        ASSERT_EQ(program.exitStatus(), QProcess::NormalExit)
            << "run " << run << ": " << program.readAllStandardError().toStdString();
        ASSERT_EQ(program.exitCode(), 0)
            << "run " << run << ": " << program.readAllStandardOutput().toStdString();
    }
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

} // namespace
} // namespace Dravik::VelantoConnect::Testing
