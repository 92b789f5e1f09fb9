#include "platform/net/Http.h"
#include "support/FakeHttpServer.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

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

/// A loopback peer on a thread of its own that answers every request with an endless body, so that answers
/// keep arriving however busy or stopped the program's own thread is. Gives its port, and counts the requests
/// in `streaming` once their answers flow.
quint16 StartEndlessStreams(std::atomic<int>& streaming)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0
        || ::listen(listener, 64) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    // Left running: the process ends with them at work.
    std::thread([listener, &streaming] {
        for (int connection; (connection = ::accept(listener, nullptr, nullptr)) >= 0;) {
            std::thread([connection, &streaming] {
                std::array<char, 4096> request{};
                (void)::recv(connection, request.data(), request.size(), 0);
                const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\n";
                const std::string chunk(1024, 'x');
                if (::send(connection, head.data(), head.size(), MSG_NOSIGNAL) < 0)
                    return;
                ++streaming;
                // A little at a time, so that the reading side wakes often.
                while (::send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ::close(connection);
            }).detach();
        }
    }).detach();
    return ntohs(address.sin_port);
}

/// The threads of this process that a network manager started, by the name that Qt gives them.
int NetworkThreads()
{
    int count = 0;
    for (const QFileInfo& task : QDir("/proc/self/task").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(task.filePath() + "/comm");
        count += name.open(QIODevice::ReadOnly) && name.readAll().startsWith("QNetworkAccess");
    }
    return count;
}

// Run by the next test in a process of its own: it leaves with many requests under way whose answers keep
// arriving, so that the network's own threads are at work while the program ends. The process fails when
// one of those threads is still there as the application object starts to go.
TEST(Http, DISABLED_LeavesWhileAnswersKeepArriving)
{
    qAddPostRoutine([] {
        // A thread that has stopped may take a moment to leave the list.
        QElapsedTimer waited;
        waited.start();
        while (NetworkThreads() > 0)
            if (waited.elapsed() > 500)
                std::_Exit(3);
    });
    static std::atomic<int> streaming = 0;
    const quint16 port = StartEndlessStreams(streaming);
    ASSERT_NE(port, 0);
    // Spread over several managers, each with a thread of its own.
    (void)new Http::ParallelRequests(24);
    auto* owner = new TaskOwner;
    for (int index = 0; index < 24; ++index)
        owner->Run(Http::Send(HttpRequest::Get(QString("http://127.0.0.1:%1/%2").arg(port).arg(index))));
    ASSERT_TRUE(StepUntil([] { return streaming >= 24; }));
    ASSERT_GT(NetworkThreads(), 1);
    const int lingerMilliseconds = qEnvironmentVariableIntValue("VELANTO_TEST_LINGER");
    QElapsedTimer answering;
    answering.start();
    (void)StepUntil([&] { return answering.elapsed() >= 20 + lingerMilliseconds; });
    // Nothing is deleted: the program ends with it all at work.
}

TEST(Http, AProgramEndsCleanlyWhileAnswersKeepArriving)
{
    constexpr int Runs = 60;
    for (int run = 0; run < Runs; ++run) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Each run ends at a different moment of the answers' arrival.
        environment.insert("VELANTO_TEST_LINGER", QString::number(run % 7 * 3));
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(),
                      {"--gtest_also_run_disabled_tests",
                       "--gtest_filter=Http.DISABLED_LeavesWhileAnswersKeepArriving"});
        ASSERT_TRUE(program.waitForFinished(60000));
        ASSERT_EQ(program.exitStatus(), QProcess::NormalExit)
            << "run " << run << ": " << program.readAllStandardError().toStdString();
        ASSERT_EQ(program.exitCode(), 0)
            << "run " << run << " (3: a network thread outlived the application object): "
            << program.readAllStandardOutput().toStdString();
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
