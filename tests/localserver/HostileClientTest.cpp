#include "localserver/Refusal.h"
#include "localserver/http/Limits.h"
#include "model/Records.h"
#include "model/web/Holders.h"
#include "platform/json/Json.h"
#include "platform/net/Http.h"
#include "platform/system/Files.h"
#include "server/account/LicenseServer.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "server/session/Encyription.h"
#include "support/TestEnvironment.h"
#include "support/server/LocalServerFixture.h"
#include "support/server/RawClient.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

namespace Dravik::VelantoConnect::Testing {

namespace {

using namespace std::chrono_literals;

/// A data-server request with the session's credentials and `fields`, such as `"PresentId":1`.
QByteArray SignedMessage(const QByteArray& fields)
{
    // The credentials become a JSON object whose closing brace is cut off, so that the fields can
    // follow within the same object: {"UserId":1} and "PresentId":1 give
    // {"UserId":1,"PresentId":1}. The fields go in as raw text, which lets a test send values that
    // the message types could not hold, and they must not be empty, or a comma would stand before
    // the brace.
    QByteArray text = Json::ToText(ApplicationContainer::Credentials(), JsonStyle::Compact);
    text.chop(1);
    return text + "," + fields + "}";
}

/// How many milliseconds each of `count` requests takes, sent `pause` apart on new connections from `from`;
/// each must succeed.
std::vector<qint64> AnswerTimes(int port, const char* from, const QByteArray& request, int count,
                                std::chrono::milliseconds pause = 0ms)
{
    std::vector<qint64> times;
    for (int index = 0; index < count; ++index) {
        // The clock starts before the connection is made, so a time includes the wait to be
        // accepted and not just the work on the request. The pause comes after the reading and is
        // not counted.
        QElapsedTimer timer;
        timer.start();
        RawClient client(port, from);
        client.Send(request);
        // An EXPECT is used since the ASSERT macros of GoogleTest return without a value and so
        // cannot stand in a function that returns one.
        EXPECT_EQ(ErrorNumberIn(client.Receive(20s, true)), 0);
        times.push_back(timer.elapsed());
        std::this_thread::sleep_for(pause);
    }
    return times;
}

qint64 Median(std::vector<qint64> times)
{
    // The list is taken by value because this step reorders it. Only the middle element ends up in
    // its sorted place, which is enough: of 15 times it is the eighth smallest, of 20 the
    // eleventh. There must be at least one time.
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
}

qint64 PeakResidentKiB(qint64 processId)
{
    // VmHWM is the high-water mark of the process's resident memory, so a peak that has passed is
    // still seen later. The line looks like "VmHWM:   12345 kB": six characters of label are
    // skipped, the rest up to the line's end is trimmed, and the part before the space is the
    // number.
    const QByteArray status = ReadWholeFile(QString("/proc/%1/status").arg(processId)).value_or("");
    const qsizetype at = status.indexOf("VmHWM:");
    return status.mid(at + 6, status.indexOf('\n', at) - at - 6).trimmed().split(' ').first().toLongLong();
}

/// The session's credentials with the user's id written as `userId`, such as 1.5.
QByteArray CredentialsWithUserId(const QByteArray& userId)
{
    const DataServerRequest credentials = ApplicationContainer::Credentials();
    QByteArray text = Json::ToText(credentials, JsonStyle::Compact);
    // The id is exchanged in the finished text, since the request type holds a number and could
    // not carry a form such as 1.5 or "1". The search depends on compact style, which puts no
    // space after the colon: "UserId":1 becomes "UserId":1.5.
    return text.replace("\"UserId\":" + QByteArray::number(credentials.UserId), "\"UserId\":" + userId);
}

template <typename... Messages>
std::vector<QByteArray> EndPointsOf()
{
    // Expands to one end point for each message type, in the order of the template arguments, so a
    // list of routes is written as a list of types.
    return {Messages::EndPoint...};
}

} // namespace

TEST(LocalServerGate, SlowAndIdleClientsHoldNoWorker)
{
    const LocalServerFixture server;
    const int port = PortOf(server);
    // The three starts stop at different points: the first lacks the blank line that ends a head,
    // the second announces 100 bytes of body and sends none, and the third is a complete request
    // whose connection stays open after the answer.
    const std::vector<std::pair<const char*, QByteArray>> kinds{
        {"a head that never ends", "POST /api/present/get HTTP/1.1\r\nHost: x\r\n"},
        {"a body that never comes",
         "POST /api/present/get HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n"},
        {"an idle connection after an answer", "GET /test_endpoint.php HTTP/1.1\r\nHost: x\r\n\r\n"},
    };
    for (const auto& [kind, start] : kinds) {
        // The clients live for one round of the loop, so their connections are closed before the
        // next kind begins. Twenty of them stay below the 32 connections that one address may
        // hold, which leaves room for the health checks.
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int index = 0; index < 20; ++index) {
            clients.push_back(std::make_unique<RawClient>(port));
            clients.back()->Send(start);
        }
        // Gives the server time to accept the connections and reach the point where each of them
        // stalls; a check made sooner might find the workers free for the wrong reason.
        std::this_thread::sleep_for(100ms);
        for (int check = 0; check < 3; ++check)
            EXPECT_LT(HealthCheckMilliseconds(port), 1000) << kind;
    }
}

TEST(LocalServerGate, BodiesThatDoNotComeLeaveWorkersToOthers)
{
    const LocalServerFixture server;
    const int port = PortOf(server);
    // Sends a complete head and just the first byte of the body, so the server knows the length
    // and has reason to wait for the rest.
    const auto unsentBody = [&](const char* from, const QByteArray& path, qint64 length) {
        auto client = std::make_unique<RawClient>(port, from);
        client->Send("POST " + path + " HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(length)
                     + "\r\n\r\n{");
        return client;
    };
    // It sends a fifth of what it announces, at once, and then nothing.
    const auto upload = unsentBody("127.0.0.9", "/api/file/upload", 100'000'000);
    upload->Send(QByteArray(20'000'000, 'x'));
    // The clock starts once the 20 MB are handed over, so it measures the silence that follows and
    // not the sending.
    QElapsedTimer stalled;
    stalled.start();

    // A sender with several addresses holds a few workers each, but not all of them.
    std::vector<std::unique_ptr<RawClient>> clients;
    // Eight connections from each of three addresses make 24 requests of 1 MiB announced and one
    // byte sent, beside the stalled upload. The health checks must still find a free worker.
    for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
        for (int index = 0; index < 8; ++index)
            clients.push_back(unsentBody(from, "/api/file/datalist", 1 << 20));
    }
    std::this_thread::sleep_for(300ms);
    for (int check = 0; check < 3; ++check)
        EXPECT_LT(HealthCheckMilliseconds(port), 1000);

    // A body that stops coming loses its worker once its grace is over, however much it has sent and
    // announced.
    upload->Receive(15s, true);
    EXPECT_TRUE(upload->IsClosed());
    // The bound lies below the 15 seconds that the read above may take, so it tells a connection
    // closed by the server from a wait that merely ran out.
    EXPECT_LT(stalled.elapsed(), 13'000);
}

TEST(LocalServerGate, AHeadHasItsTimeAndAConnectionCarriesRequestsInTurn)
{
    const LocalServerFixture server;
    const int port = PortOf(server);

    // Two requests in one write are both answered, in order, on one connection.
    RawClient keeper(port);
    // The second request carries no credentials and is answered with an error, whose number 3001
    // tells its answer apart from the OK of the first.
    keeper.Send("GET /test_endpoint.php HTTP/1.1\r\nHost: x\r\n\r\n" + Post("/api/present/get", "{}"));
    QByteArray both;
    // The answers may arrive in several pieces, so reading is repeated, for at most 20 times 200
    // ms, until the second one shows up.
    for (int step = 0; step < 20 && !both.contains("3001"); ++step)
        both = keeper.Receive(200ms, true);
    EXPECT_TRUE(both.startsWith("HTTP/1.1 200")) << both.constData();
    EXPECT_TRUE(both.contains("\r\n\r\nOK")) << both.constData();
    EXPECT_TRUE(both.contains("3001")) << both.constData();

    // A header line each second keeps no connection beyond the time for a whole head.
    RawClient trickler(port);
    // The blank line is left out here and in all that follows, so this head never becomes
    // complete.
    trickler.Send("POST /api/present/get HTTP/1.1\r\nHost: x\r\n");
    QElapsedTimer timer;
    timer.start();
    // Thirty lines at about one a second would last far beyond the 13 seconds allowed below. If
    // each line renewed the time limit, the connection would still be open at the end of the loop
    // and the test would fail.
    for (int line = 0; line < 30 && !trickler.IsClosed(); ++line) {
        trickler.Send("X-Line-" + QByteArray::number(line) + ": x\r\n");
        trickler.Receive(1s, true);
    }
    EXPECT_TRUE(trickler.IsClosed());
    EXPECT_LT(timer.elapsed(), 13'000);
    EXPECT_TRUE(trickler.Receive(0ms).startsWith("HTTP/1.1 408"));
}

TEST(LocalServerGate, AKeptConnectionsNextRequestIsAnsweredHoweverItComesAndIdleOnesHoldNoWorker)
{
    const LocalServerFixture server;
    const int port = PortOf(server);
    const QByteArray test = "GET /test_endpoint.php HTTP/1.1\r\nHost: x\r\n\r\n";
    // What a client receives adds up; each answer ends its count of them one higher.
    std::map<const RawClient*, qsizetype> counts;
    // Counts over everything the client has received so far: after its third request there must be
    // exactly three 200 heads and three OK bodies. The loop waits at most 20 times 100 ms for the
    // last one, and the comparison for equality also catches an answer too many or one with
    // another status.
    const auto answered = [&counts](RawClient& client) {
        const qsizetype expected = ++counts[&client];
        for (int step = 0; step < 20 && client.Receive(0ms).count("\r\n\r\nOK") < expected; ++step)
            client.Receive(100ms);
        const QByteArray all = client.Receive(0ms);
        return all.count("HTTP/1.1 200") == expected && all.count("\r\n\r\nOK") == expected;
    };

    // Each client's last answer leaves its connection open and idle, more of them than there are workers.
    std::vector<std::unique_ptr<RawClient>> idle;
    // Four more clients than worker threads means that, if an idle connection kept its worker, the
    // later ones would get no answer. Each comes from its own address, so the share of connections
    // per address plays no part.
    for (int index = 0; index < Limits::WorkerThreads + 4; ++index) {
        const std::string from = "127.0.2." + std::to_string(index + 1);
        auto& client = idle.emplace_back(std::make_unique<RawClient>(port, from.c_str()));
        ASSERT_TRUE(client->Send(test));
        ASSERT_TRUE(answered(*client)) << index;
    }
    // Its next request right away, in halves with a pause between them, and after an idle while.
    RawClient kept(port);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(kept.Send(test));
        ASSERT_TRUE(answered(kept)) << round;
    }
    // The cut after ten bytes falls inside the request line, after "GET /test_", so the server has
    // to keep the first piece until the rest arrives.
    ASSERT_TRUE(kept.Send(test.first(10)));
    std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(kept.Send(test.sliced(10)));
    EXPECT_TRUE(answered(kept));
    // A while without a byte, after which the connection must still be open and served.
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(kept.Send(test));
    EXPECT_TRUE(answered(kept));
    // The idle ones are still served, each in turn.
    for (auto& client : idle) {
        ASSERT_TRUE(client->Send(test));
        EXPECT_TRUE(answered(*client));
    }
    // A head that stops halfway on a kept connection still ends at its time.
    ASSERT_TRUE(kept.Send(test.first(10)));
    QElapsedTimer timer;
    timer.start();
    const QByteArray late = kept.Receive(13s, true);
    EXPECT_TRUE(kept.IsClosed());
    // The received text still begins with the earlier answers, so the last status line is looked
    // up and only that one must be 408. For this the answer must come before the connection is
    // closed.
    EXPECT_TRUE(late.sliced(late.lastIndexOf("HTTP/1.1 ")).startsWith("HTTP/1.1 408")) << late.constData();
    EXPECT_LT(timer.elapsed(), 12'000);
}

TEST(LocalServerSaves, AServerKilledWhileItSavesKeepsEverySaveThatItAnswered)
{
    LocalServerFixture server;
    server.SignIn();
    int port = PortOf(server);
    // The port is captured by reference because the server may have another one after its restart;
    // the same function then serves both halves of the test. It returns the body of a good answer
    // and an empty text for a refusal, another status or a lost connection, so emptiness means
    // that the server confirmed nothing.
    const auto ask = [&port](const QByteArray& path, const QByteArray& fields) {
        RawClient client(port);
        client.Send(Post(path, SignedMessage(fields)));
        const QByteArray answer = client.Receive(10s, true);
        const bool isAnswered = answer.startsWith("HTTP/1.1 200") && ErrorNumberIn(answer) == 0;
        return isAnswered ? answer.mid(answer.indexOf("\r\n\r\n") + 4) : QByteArray();
    };
    constexpr int Scenes = 6;
    std::vector<int> ids;
    for (int scene = 0; scene < Scenes; ++scene)
        ids.push_back(Json::FromText<NewSceneResponse>(ask("/api/scene/new", R"("Name":"Stop")")).Id);

    // Each writer saves its scene again and again, and notes the last round that the server said it kept.
    std::vector<std::atomic<int>> kept(Scenes);
    std::atomic<bool> isStopping = false;
    std::vector<std::thread> writers;
    for (int scene = 0; scene < Scenes; ++scene) {
        writers.emplace_back([&, scene] {
            // Rounds count from 1, so a noted 0 means that no save was confirmed.
            for (int round = 1; !isStopping; ++round) {
                // The round number lies inside the saved map data, where it can be read back
                // later. The 20,000 characters after it make each save large enough to take some
                // time to write.
                const SceneDataWeb saved{
                    .Id = ids[scene],
                    .Name = "Stop",
                    .MapData = QString(R"({"Round":%1,"Notes":"%2"})").arg(round).arg(QString(20'000, 'n'))};
                // An empty answer means that the server is gone or refused the save. The round is
                // then not noted, and the writer ends.
                if (ask("/api/scene/update", "\"Scene\":" + Json::ToText(saved, JsonStyle::Compact))
                        .isEmpty())
                    return;
                // Noted only after the confirmation, which makes this number a lower bound: the
                // server may have saved one more round whose answer never arrived.
                kept[scene] = round;
            }
        });
    }
    std::this_thread::sleep_for(1500ms);
    // The server stops while the writers are still sending; if they were told to stop first, no
    // save would be under way at that moment.
    server.Stop();
    isStopping = true;
    for (std::thread& writer : writers)
        writer.join();

    // The restarted server is addressed by its new port and with a new session, as the requests
    // below take their credentials from the latest sign-in.
    server.Start();
    port = PortOf(server);
    server.SignIn();
    for (int scene = 0; scene < Scenes; ++scene) {
        // Without a confirmed save the comparison below would hold for a scene that was lost
        // altogether, so this is required first.
        ASSERT_GT(kept[scene], 0) << scene;
        const QByteArray answer = ask("/api/scene/get", "\"SceneId\":" + QByteArray::number(ids[scene]));
        // A missing scene or map data that is not whole JSON leads to round 0 by way of the empty
        // defaults, and so fails the comparison instead of ending the test with an exception.
        const QString map = Json::FromText<SceneGetResponse>(answer).Scene.value_or(SceneDataWeb{}).MapData;
        const int round = QJsonDocument::fromJson(map.toUtf8()).object().value("Round").toInt();
        // With round 41 confirmed, both 41 and 42 are right, since 42 may have been saved without
        // its answer getting through; 40 would mean that a confirmed save was lost.
        EXPECT_GE(round, kept[scene]) << scene;
    }
}

TEST(LocalServerGate, OneAddressGetsABoundedShareOfTheConnections)
{
    const LocalServerFixture server;
    const int port = PortOf(server);
    std::vector<std::unique_ptr<RawClient>> idle;
    // These connections send nothing at all, so it is the connections themselves that are counted
    // and not requests.
    for (int index = 0; index < 32; ++index)
        idle.push_back(std::make_unique<RawClient>(port));
    std::this_thread::sleep_for(200ms);

    RawClient oneTooMany(port);
    oneTooMany.Send("GET /test_endpoint.php HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_TRUE(oneTooMany.Receive(2s).startsWith("HTTP/1.1 503"));
    // A second address is served at the same time, which shows that the limit belongs to the
    // sender and that the server as a whole still has room.
    EXPECT_LT(HealthCheckMilliseconds(port, "127.0.0.2"), 1000);

    // Destroying one client closes its connection. After a moment for the server to notice, the
    // first address must be served again, so its place has been given back.
    idle.pop_back();
    std::this_thread::sleep_for(200ms);
    EXPECT_LT(HealthCheckMilliseconds(port), 1000);
}

TEST(LocalServerLimits, ABodyTooLargeForItsRouteIsRefusedBeforeItIsSent)
{
    const LocalServerFixture server;
    const int port = PortOf(server);
    // Announces a length but sends one byte of body, so an answer can rest on the head alone.
    const auto headOnly = [&](const QByteArray& path, qint64 length) {
        auto client = std::make_unique<RawClient>(port);
        client->Send("POST " + path
                     + " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: "
                     + QByteArray::number(length) + "\r\n\r\n{");
        return client;
    };
    // These routes take small bodies, and the last path is none that the server knows; in each
    // case 200 MB must be refused within a second, with no more of the body sent.
    for (const QByteArray path : {"/api/present/get", "/api/present/info", "/rest.php", "/api/nothing"}) {
        const auto client = headOnly(path, 200'000'000);
        const QByteArray answer = client->Receive(1s);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 413")) << path.constData() << answer.constData();
    }
    // These wait for their body.
    for (const QByteArray path : {"/api/present/update", "/api/scene/update", "/api/file/upload"}) {
        const auto client = headOnly(path, 190'000'000);
        // No answer within half a second means that the server accepted the announced 190 MB and
        // is waiting for them. A refusal would have arrived by then, as it does for the routes
        // above.
        EXPECT_TRUE(client->Receive(500ms).isEmpty()) << path.constData();
    }
}

TEST(LocalServerLimits, AFormHoldsOnlyItsFieldsInMemoryAndStreamsItsFile)
{
    LocalServerFixture server;
    server.SignIn();
    const int port = PortOf(server);
    const QByteArray boundary = "b0undary";
    // One field of a multipart form: the delimiter line, a header with the field's name, a blank
    // line and the value. The closing delimiter, with two more dashes, is added once after the
    // last field.
    const auto part = [&](const QByteArray& name, const QByteArray& value) {
        return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value
               + "\r\n";
    };
    const DataServerRequest credentials = ApplicationContainer::Credentials();
    const QByteArray signedIn = part("UserId", QByteArray::number(credentials.UserId))
                                + part("SessionToken", credentials.SessionToken.toUtf8())
                                + part("UserToken", credentials.UserToken.toUtf8())
                                + part("ApplicationId", credentials.ApplicationId.toUtf8());
    const QByteArray large(40 << 20, 'x');
    const auto answerTo = [&](const QByteArray& body, const QByteArray& type) {
        RawClient client(port);
        client.Send(Post("/api/file/upload", body, type));
        return ErrorNumberIn(client.Receive(30s, true));
    };
    const QByteArray multipart = "multipart/form-data; boundary=" + boundary;
    const QByteArray end = "--" + boundary + "--\r\n";
    // The 40 MiB stand in a field that is not the file, ahead of the credentials, and are refused
    // for their size.
    EXPECT_EQ(answerTo(part("Junk", large) + signedIn + part("Data", "x") + end, multipart),
              Refusal::TooLarge);
    // The same amount under the file's name is refused in a URL-encoded form, so it is the
    // multipart form that allows a large file.
    EXPECT_EQ(answerTo("Data=" + large, "application/x-www-form-urlencoded"), Refusal::TooLarge);
    // Here the 40 MiB are the file of a multipart form with valid credentials in front, and the
    // upload succeeds. Together the three requests show that the limit is on fields and not on the
    // form's whole size.
    EXPECT_EQ(answerTo(signedIn + part("Format", "1") + part("Name", "big.png") + part("Data", large) + end,
                       multipart),
              0);
}

TEST(LocalServerLimits, ParallelLargeBodiesKeepThePeakMemoryFlat)
{
    LocalServerFixture server;
    server.SignIn();
    const int port = PortOf(server);
    constexpr int Parallel = 6;
    constexpr qsizetype BodyBytes = 48 << 20;
    // Taken after the sign-in, so that what starting and signing in cost is not counted as growth.
    const qint64 before = PeakResidentKiB(server.ProcessId());

    // The application id is unknown to the server, so this body of 48 MiB ends in a refusal that
    // differs from the one for the uploads; the senders below check for the one that fits their
    // kind.
    const QByteArray stranger =
        R"({"ApplicationId":"x","Present":{"Name":"big","POIs":")" + QByteArray(BodyBytes, 'x') + R"("}})";
    const QByteArray boundary = "b0undary";
    const auto part = [&](const QByteArray& name, const QByteArray& value) {
        return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value
               + "\r\n";
    };
    // A guessed session: its file is not written anywhere.
    const QByteArray upload =
        part("ApplicationId", ApplicationContainer::Credentials().ApplicationId.toUtf8())
        + part("UserId", "1") + part("SessionToken", "guess") + part("UserToken", "guess")
        + part("Data", QByteArray(BodyBytes, 'y')) + "--" + boundary + "--\r\n";
    std::atomic<int> refused = 0;
    std::vector<std::thread> senders;
    for (int index = 0; index < Parallel; ++index) {
        senders.emplace_back([&, index] {
            // Each from its own address, so that none waits for another of the same sender.
            const QByteArray from = "127.0.0." + QByteArray::number(10 + index);
            RawClient client(port, from.constData());
            // Odd numbers upload and even ones send JSON, three of each, so both ways of reading a
            // body are under load together.
            const bool isUpload = index % 2 == 1;
            client.Send(isUpload
                            ? Post("/api/file/upload", upload, "multipart/form-data; boundary=" + boundary)
                            : Post("/api/present/update", stranger));
            // The answer is awaited for up to a minute, as a body may have to wait its turn before
            // it is read.
            const int error = ErrorNumberIn(client.Receive(60s, true));
            if (error == (isUpload ? Refusal::InvalidSession : Refusal::UnknownApplication))
                ++refused;
        });
    }
    for (std::thread& sender : senders)
        sender.join();

    EXPECT_EQ(refused, Parallel);
    // Two bodies in memory at once, each with what reading it needs, and the uploads in their files: less
    // than all the bodies at once.
    const qint64 grownMiB = (PeakResidentKiB(server.ProcessId()) - before) / 1024;
    // The limit is 6 times 48, that is 288 MiB, the size of all bodies held at once. Because the
    // peak is a high-water mark, memory that has been given back by now still counts.
    EXPECT_LT(grownMiB, Parallel * (BodyBytes >> 20)) << grownMiB;
}

TEST(LocalServerSignIn, FailuresCloseTheDoorForTheAccountAndTheAddressForAWhile)
{
    LocalServerFixture server({Ayse, Burak});
    // Signs in through the client library, and so from the address that the library uses. The next
    // helper sends the same kind of request by hand, in order to choose its address.
    const auto signIn = [](const TestUser& user, const QString& password) {
        return RunTask(Process(LicenseServer_Login{user.Mail, password}))->Result;
    };
    const auto signsInFrom = [&](const char* from, const TestUser& user, const QString& password) {
        RawClient client(PortOf(server), from);
        // The raw request must carry the password as the server expects it, hashed together with
        // the value from GetRune, or even the right password would fail for the wrong reason.
        const QByteArray hash = Encyription::GetSHA512(password + Encyription::GetRune()).toUtf8();
        client.Send(Post("/rest.php", "mail=" + QUrl::toPercentEncoding(user.Mail) + "&pass=" + hash,
                         "application/x-www-form-urlencoded"));
        return client.Receive(5s, true).contains("session_token");
    };
    // After six failures the right password is refused too, and with the same result as a wrong
    // one. The other user still gets in from the same address, so the account is closed and not
    // the address.
    for (int failure = 0; failure < 6; ++failure)
        EXPECT_EQ(signIn(Ayse, "wrong"), LoginResult::WrongInfo);
    EXPECT_EQ(signIn(Ayse, Ayse.Password), LoginResult::WrongInfo);
    EXPECT_EQ(signIn(Burak, Burak.Password), LoginResult::Success);
    // The fixture's server must have opened the account again after this time.
    std::this_thread::sleep_for(1200ms);
    EXPECT_EQ(signIn(Ayse, Ayse.Password), LoginResult::Success);

    // Someone else guessing at her password locks the account for every address but those she has signed
    // in from.
    for (int failure = 0; failure < 6; ++failure)
        EXPECT_FALSE(signsInFrom("127.0.0.3", Ayse, "wrong"));
    // The right password is refused from the address where the failures came from, while the next
    // line succeeds from the address of her earlier sign-in.
    EXPECT_FALSE(signsInFrom("127.0.0.3", Ayse, Ayse.Password));
    EXPECT_EQ(signIn(Ayse, Ayse.Password), LoginResult::Success);

    // One address that guesses at many accounts is held up as a whole, and nobody else is.
    for (int failure = 0; failure < 21; ++failure)
        signIn({.Mail = QString("guess%1@example.org").arg(failure)}, "wrong");
    // The 21 failures were spread over 21 accounts, one each, so no account reached its own limit.
    // That this user is refused here and let in from another address shows that the address was
    // counted.
    EXPECT_EQ(signIn(Burak, Burak.Password), LoginResult::WrongInfo);
    EXPECT_TRUE(signsInFrom("127.0.0.2", Burak, Burak.Password));
}

TEST(LocalServerSignIn, AFloodOfWrongPasswordsKeepsOthersQuick)
{
    LocalServerFixture server;
    server.SignIn();
    const int port = PortOf(server);
    // Built before the flood starts and sent unchanged each time, so the measured requests differ
    // in nothing but the moment they are sent.
    const QByteArray list = Post("/api/present/infolistV2",
                                 Json::ToText(ApplicationContainer::Credentials(), JsonStyle::Compact));
    std::atomic<bool> isFlooding = true;
    std::vector<std::thread> flooders;
    for (int index = 0; index < 12; ++index) {
        flooders.emplace_back([&, index] {
            // Each from an address of its own, and below its free failures, so that each guess is hashed.
            const QByteArray from = "127.0.1." + QByteArray::number(index + 1);
            for (int guess = 0; guess < 15 && isFlooding; ++guess) {
                RawClient client(port, from.constData());
                // The number is unique to each guess, as a thread makes fewer than 100 of them:
                // thread 2 and guess 7 give nobody207. No account is tried twice, so a lock on an
                // account cannot cut the work short. The %40 is the @ sign as a form encodes it.
                const QByteArray mail = "nobody" + QByteArray::number(index * 100 + guess) + "%40example.org";
                client.Send(
                    Post("/rest.php", "mail=" + mail + "&pass=wrong", "application/x-www-form-urlencoded"));
                client.Receive(10s, true);
            }
        });
    }
    // Lets the flood get going before the first time is taken.
    std::this_thread::sleep_for(300ms);
    const std::vector<qint64> times = AnswerTimes(port, "127.0.0.2", list, 15);
    // The flooders look at this flag before each guess, so they end after the request they are on,
    // and can be joined before the result is judged.
    isFlooding = false;
    for (std::thread& flooder : flooders)
        flooder.join();
    // The median of 15 is the eighth smallest, so a few slow answers do not fail the test, but a
    // delay that hits half of them does.
    EXPECT_LT(Median(times), 150);
}

TEST(LocalServerIds, ANumberThatIsNotAWholeIdIsMalformed)
{
    LocalServerFixture server;
    server.SignIn();
    const int port = PortOf(server);
    // The cases cover fractions, numbers too large for an id, and numbers written as texts, on
    // their own, in lists and inside a nested record. 4294967297 is 2 to the power of 32 plus 1,
    // which would turn into the id 1 if it were cut to 32 bits.
    const std::vector<std::pair<QByteArray, QByteArray>> cases{
        {"/api/present/get", R"("PresentId":1.5)"},
        {"/api/present/info", R"("PresentId":"1.5")"},
        {"/api/scene/get", R"("SceneId":2.25)"},
        {"/api/file/download", R"("Id":1e-3)"},
        {"/api/file/datalist", R"("FileIds":[1,1.5])"},
        {"/api/present/get", R"("PresentId":4294967297)"},
        {"/api/scene/getlist", R"("SceneIds":[1e30])"},
        {"/api/present/shareV2", R"("PresentId":1,"SharedUsers":[2.5])"},
        {"/api/present/get", R"("PresentId":"1")"},
        {"/api/present/shareV2", R"("PresentId":1,"SharedUsers":["2"])"},
        {"/api/file/infolist", R"("FileFormat":"1")"},
        {"/api/present/update", R"("Present":{"Id":"1","Intro":0})"},
    };
    for (const auto& [path, fields] : cases) {
        RawClient client(port);
        client.Send(Post(path, SignedMessage(fields)));
        EXPECT_EQ(ErrorNumberIn(client.Receive(5s, true)), Refusal::Malformed)
            << path.constData() << fields.constData();
    }
    // A whole number written with a point is still that number.
    RawClient whole(port);
    // NotFound is the proof here: the number was accepted as the id 1 and looked up, and nothing
    // has been created under it in this test.
    whole.Send(Post("/api/present/get", SignedMessage(R"("PresentId":1.0)")));
    EXPECT_EQ(ErrorNumberIn(whole.Receive(5s, true)), Refusal::NotFound);

    const DataServerRequest credentials = ApplicationContainer::Credentials();
    RawClient form(port);
    // In a form every value is text, so the plain digits of the user id are accepted there, and it
    // is the fraction in Id that makes the request malformed.
    form.Send(Post("/api/file/update",
                   "SessionToken=" + credentials.SessionToken.toUtf8()
                       + "&UserId=1&UserToken=" + credentials.UserToken.toUtf8()
                       + "&ApplicationId=" + credentials.ApplicationId.toUtf8() + "&Id=1.5&Name=x",
                   "application/x-www-form-urlencoded"));
    EXPECT_EQ(ErrorNumberIn(form.Receive(5s, true)), Refusal::Malformed);
}

TEST(LocalServerIds, ACredentialsUserIdThatIsNotAWholeNumberIsMalformedOnEveryRoute)
{
    LocalServerFixture server;
    // The test depends on this id: 1.5 cut short and "1" converted would both name the signed-in
    // user, so a lenient reader would let the requests through.
    ASSERT_EQ(server.SignIn(), 1);
    const int port = PortOf(server);
    const std::vector<QByteArray> jsonRoutes =
        EndPointsOf<DataServer_UserCheckRequest, DataServer_GetTeamUsers, DataServer_GetUploadFileSize,
                    DataServer_ChangePassword, DataServer_AddPresent, DataServer_UpdatePresent,
                    DataServer_UpdateScene, DataServer_GetPresent, DataServer_GetPresentInfo,
                    DataServer_GetMyPresents, DataServer_GetMyPresentsV1, DataServer_RemovePresent,
                    DataServer_RenamePresent, DataServer_TogglePresentShare, DataServer_GetNewScene,
                    DataServer_GetScene, DataServer_RenameScene, DataServer_GetFile, DataServer_GetPreview,
                    DataServer_GetUserFiles, DataServer_CloneFile, DataServer_SetPresentShare,
                    DataServer_GetScenes, DataServer_AddMediaBox, DataServer_FileDataList,
                    DataServer_Wfs_GetFeatureList, DWfsRequest_GetFeature>();
    // Must be changed together with the list above; it makes adding or removing a route a
    // deliberate step.
    ASSERT_EQ(jsonRoutes.size(), 27u);
    const auto errorOf = [&](const QByteArray& path, const QByteArray& body,
                             const QByteArray& type = "application/json") {
        RawClient client(port);
        client.Send(Post(path, body, type));
        return ErrorNumberIn(client.Receive(10s, true));
    };
    // Cut to a whole number, either would sign the request in as user 1.
    for (const QByteArray userId : {"1.5", R"("1")"}) {
        // The bodies hold the credentials and nothing else. The number is therefore looked at
        // before missing fields matter, and the same answer is expected from each route.
        const QByteArray credentials = CredentialsWithUserId(userId);
        for (const QByteArray& path : jsonRoutes)
            EXPECT_EQ(errorOf(path, credentials), Refusal::Malformed)
                << path.constData() << userId.constData();
        // A large body, whose credentials are looked at before it is taken apart.
        QByteArray large = credentials;
        // Opens the object again so that a presentation of more than 5 MiB can follow the
        // credentials.
        large.chop(1);
        large += R"(,"Present":{"Name":"x","POIs":")" + QByteArray(5 << 20, 'x') + R"("}})";
        EXPECT_EQ(errorOf("/api/present/add", large), Refusal::Malformed) << userId.constData();
    }
    const DataServerRequest credentials = ApplicationContainer::Credentials();
    for (const QByteArray path : {"/api/file/upload", "/api/file/update"}) {
        // The two form routes read the user id from text and not from JSON, so they are checked on
        // their own.
        EXPECT_EQ(errorOf(path,
                          "SessionToken=" + credentials.SessionToken.toUtf8()
                              + "&UserId=1.5&UserToken=" + credentials.UserToken.toUtf8()
                              + "&ApplicationId=" + credentials.ApplicationId.toUtf8() + "&Name=x&Data=x",
                          "application/x-www-form-urlencoded"),
                  Refusal::Malformed)
            << path.constData();
    }
    // What is whole stays good.
    EXPECT_EQ(errorOf(DataServer_GetTeamUsers::EndPoint, CredentialsWithUserId("1.0")), 0);
}

TEST(LocalServerLimits, ASmallRequestForAHugeAnswerIsRefusedBeforeItIsBuiltAndHoldsNobodyUp)
{
    // The second user's request is stored as bytes while his session is the current one. After the
    // next sign-in the helpers use the other user's credentials, but these bytes still speak for
    // him.
    LocalServerFixture server({Ayse, Burak});
    server.SignIn(Burak);
    const QByteArray otherUser = Post("/api/present/infolistV2",
                                      Json::ToText(ApplicationContainer::Credentials(), JsonStyle::Compact));
    server.SignIn(Ayse);
    const int port = PortOf(server);

    // A scene of about 1 MB, and presentations that link to it in three places and in 800.
    SceneDataWeb scene{.Id = RunTask(Process(DataServer_GetNewScene{"Import"}))->Id,
                       .Name = "Import",
                       .MapData = R"({"obj":{"Notes":")" + QString(1 << 20, 'n') + R"("}})"};
    ASSERT_EQ(RunTask(Process(DataServer_UpdateScene{scene}))->Error.Number, 0);
    // Each place in the group names the scene by its id and brings only its own extra data,
    // without the map data. The stored presentation therefore stays small, and the size arises
    // when the server fills in the map data for each place: about 3 MB for three places and about
    // 800 MB for 800.
    const auto presentShowing = [&](int times) {
        GroupDataWeb group;
        for (int index = 0; index < times; ++index) {
            group.Scenes.push_back(
                {.Id = scene.Id, .ExtraData = SerializeObject(SceneExtraData{.IsConnected = true})});
        }
        const PresentDataWeb present{.Name = "Tour", .RootGroup = {.Groups = {group}}};
        return RunTask(Process(DataServer_AddPresent{present}))->PresentInfo.value().Id;
    };
    const int threeTimes = presentShowing(3);
    const int manyTimes = presentShowing(800);

    // Returns the body without its head, ready for parsing, and uses an address apart from that of
    // the measured user.
    const auto answerTo = [&](const QByteArray& path, const QByteArray& fields) {
        RawClient client(port, "127.0.0.5");
        client.Send(Post(path, SignedMessage(fields)));
        const QByteArray answer = client.Receive(120s, true);
        return answer.mid(answer.indexOf("\r\n\r\n") + 4);
    };
    // What fits comes back whole, in every place.
    const auto small = Json::FromText<PresentGetResponse>(
        answerTo("/api/present/get", R"("PresentId":)" + QByteArray::number(threeTimes)));
    // The checks that follow reach into the presentation, so its absence has to end the test here.
    ASSERT_TRUE(small.Present);
    const std::vector<SceneDataWeb>& shown = small.Present->RootGroup.Groups.at(0).Scenes;
    ASSERT_EQ(shown.size(), 3u);
    for (const SceneDataWeb& each : shown) {
        EXPECT_EQ(each.MapData, scene.MapData);
        EXPECT_TRUE(DeserializeObject<SceneExtraData>(each.ExtraData).IsConnected);
    }
    // The same id given twice must come back as two scenes, so repeated ids are answered and not
    // merged.
    const auto two = Json::FromText<SceneGetListResponse>(
        answerTo("/api/scene/getlist", R"("SceneIds":[)" + QByteArray::number(scene.Id) + ","
                                           + QByteArray::number(scene.Id) + "]"));
    ASSERT_EQ(two.Scenes.size(), 2u);
    EXPECT_EQ(two.Scenes.at(1).MapData, scene.MapData);

    // The 800-fold requests, over and over, beside another user.
    QByteArray ids = QByteArray::number(scene.Id);
    // Together with the first one this makes 800 ids, a few kilobytes of request for about 800 MB
    // of answer.
    for (int index = 1; index < 800; ++index)
        ids += "," + QByteArray::number(scene.Id);
    const std::vector<std::pair<QByteArray, QByteArray>> huge{
        {"/api/scene/getlist", R"("SceneIds":[)" + ids + "]"},
        {"/api/present/get", R"("PresentId":)" + QByteArray::number(manyTimes)}};
    std::atomic<bool> isAsking = true;
    std::atomic<int> refusals = 0;
    std::atomic<int> answers = 0;
    std::vector<std::thread> askers;
    for (const auto& [path, fields] : huge) {
        askers.emplace_back([&, path, fields] {
            for (int request = 0; request < 20 && isAsking; ++request) {
                const QByteArray answer = answerTo(path, fields);
                ++answers;
                // The head was cut off above, so a blank line is put back in front for
                // ErrorNumberIn to find the body. The size limit makes sure that the refusal is a
                // short message and not a large answer with an error in it.
                if (answer.size() < 4096 && ErrorNumberIn("\r\n\r\n" + answer) == Refusal::TooLarge)
                    ++refusals;
            }
        });
    }
    std::this_thread::sleep_for(200ms);
    // Twenty requests with 200 ms between them spread the measurement over at least four seconds,
    // while the two askers repeat theirs.
    const qint64 median = Median(AnswerTimes(port, "127.0.0.2", otherUser, 20, 200ms));
    isAsking = false;
    for (std::thread& asker : askers)
        asker.join();

    // Without this, the next comparison would also hold if no request had been answered, as 0
    // equals 0.
    EXPECT_GT(answers, 0);
    EXPECT_EQ(refusals, answers);
    EXPECT_LT(median, 150);
    const qint64 peakMiB = PeakResidentKiB(server.ProcessId()) / 1024;
    // The peak covers the server's whole run. Two of the 800 MB answers in memory together would
    // exceed this limit.
    EXPECT_LT(peakMiB, 1024);
    std::cout << "median of the other user's answers " << median << " ms, " << answers
              << " huge requests, the server's peak " << peakMiB << " MiB" << std::endl;
}

TEST(LocalServerLimits, SilentMapServicesLeaveWorkersForEveryoneElse)
{
    const TestUser deniz{"deniz@example.org", "Deniz", "Aydın", "", 1};
    const std::vector<TestUser> callers{Ayse, Burak, Outsider, deniz};
    std::vector<TestUser> users = callers;
    users.push_back(Loner);
    LocalServerFixture server(users);
    std::map<QString, QByteArray> credentials;
    // A sign-in replaces the current session, so the credentials are stored per user as text, and
    // the threads below need no shared session.
    for (const TestUser& user : users) {
        server.SignIn(user);
        credentials[user.Mail] = Json::ToText(ApplicationContainer::Credentials(), JsonStyle::Compact);
    }
    const int port = PortOf(server);

    // A map service that takes connections and never answers: the server waits for it until its time-out.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free port, which getsockname reads back after the socket is
    // bound.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
    // Connections are never accepted by this test, yet the system completes them and keeps them in
    // the queue. A caller can connect and send its request, and then waits for an answer in vain.
    // The queue of 64 is longer than the 16 calls made.
    ASSERT_EQ(listen(silent, 64), 0);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    const auto askService = [&](const TestUser& user, const char* from, int servicePort) {
        QByteArray text = credentials[user.Mail];
        text.chop(1);
        RawClient client(port, from);
        client.Send(Post("/api/wfs/featurelist", text + R"(,"Url":"http://127.0.0.1:)"
                                                     + QByteArray::number(servicePort)
                                                     + R"(/wfs","Version":"1.0.0"})"));
        return ErrorNumberIn(client.Receive(20s, true));
    };

    // Sixteen calls to it, from four users at two addresses.
    std::mutex mutex;
    std::map<std::pair<QString, int>, int> errors;
    std::vector<std::thread> calls;
    for (int index = 0; index < 16; ++index) {
        calls.emplace_back([&, index] {
            // The remainder by four gives each user four calls, the first one numbers 0, 4, 8 and
            // 12. As the address follows from the same number being even or odd, each user stays
            // at one address.
            const TestUser& user = callers[index % callers.size()];
            const int error =
                askService(user, index % 2 == 0 ? "127.0.0.2" : "127.0.0.3", ntohs(address.sin_port));
            // The threads share the map of results, and adding a key changes it, so they take
            // turns.
            const std::scoped_lock lock(mutex);
            ++errors[{user.Mail, error}];
        });
    }
    // Gives the sixteen calls time to reach the server, so that the map services are occupied when
    // the other user asks.
    std::this_thread::sleep_for(300ms);

    // Meanwhile another user is answered at once, and told that the map services are busy.
    const qint64 slowest = std::ranges::max(
        AnswerTimes(port, "127.0.0.4", Post("/api/present/infolistV2", credentials[Loner.Mail]), 5));
    EXPECT_LT(slowest, 1000);
    EXPECT_LT(HealthCheckMilliseconds(port, "127.0.0.4"), 1000);
    std::cout << "the other user's slowest answer " << slowest << " ms" << std::endl;
    // Nothing listens on port 1, so a call that is made fails at once. A user without a call gets one
    // whatever the others hold.
    EXPECT_EQ(askService(Loner, "127.0.0.4", 1), Refusal::ServiceFailed);

    for (std::thread& call : calls)
        call.join();
    // Closed only after the calls have ended, because closing it earlier would break off the
    // waiting connections and free the turns before the server's own time-out.
    close(silent);
    // Each user has two calls under way at most, eight in all, and the others are turned away at once.
    for (const TestUser& user : callers) {
        // The calls that got through ended in a failed service, after waiting for the silent one.
        // The inner parentheses keep the preprocessor from splitting the macro's argument at the
        // comma between the braces.
        EXPECT_EQ((errors[{user.Mail, Refusal::ServiceFailed}]), Limits::OutsideCallsPerUser)
            << user.Mail.toStdString();
        // The rest of the user's four calls; with two allowed, two are busy. A result that never
        // occurred reads as 0 from the map, so a missing kind fails the comparison.
        EXPECT_EQ((errors[{user.Mail, Refusal::Busy}]), 4 - Limits::OutsideCallsPerUser)
            << user.Mail.toStdString();
    }
    // The turns come back when the calls end.
    EXPECT_EQ(askService(Loner, "127.0.0.4", 1), Refusal::ServiceFailed);
}

TEST(LocalServerLimits, LongListsOfDistinctIdsHoldNobodyUp)
{
    LocalServerFixture server({Ayse, Burak});
    const int burakId = server.SignIn(Burak);
    const QByteArray otherUser = Post("/api/present/infolistV2",
                                      Json::ToText(ApplicationContainer::Credentials(), JsonStyle::Compact));
    server.SignIn(Ayse);
    const int port = PortOf(server);
    const int presentId =
        RunTask(Process(DataServer_AddPresent{PresentDataWeb{.Name = "Tour"}}))->PresentInfo.value().Id;

    // Half a million ids that name nobody and nothing, each once, and the team-mate among them twice: as
    // much as a list route takes.
    QByteArray ids = QByteArray::number(burakId);
    // Stops 4096 bytes short of 4 MiB, which leaves room for the credentials and the other fields
    // within the route's limit. The team-mate's id comes first and again after 5000, so the two
    // are far apart and comparing neighbours would not find the repetition.
    for (int id = 10; ids.size() < (4 << 20) - 4096; ++id)
        ids += "," + QByteArray::number(id) + (id == 5000 ? "," + QByteArray::number(burakId) : "");
    // A presentation whose places name as many media files that do not exist.
    QByteArray places = "[";
    // The places are JSON inside a JSON string, hence the escaped quotes. Each entry ends in a
    // comma, and the last of these is replaced by the closing bracket afterwards.
    for (int id = 10; places.size() < (4 << 20); ++id)
        places += R"({\"CacheId\":1,\"Id\":)" + QByteArray::number(id) + "},";
    places.back() = ']';
    // And one whose tree shows one scene twenty thousand times.
    const QByteArray sceneId = QByteArray::number(RunTask(Process(DataServer_GetNewScene{"Port"}))->Id);
    QByteArray tree = R"({"Id":)" + sceneId + "}";
    // The first entry is already there, so counting from 1 makes 20,000 in all.
    for (int index = 1; index < 20'000; ++index)
        tree += R"(,{"Id":)" + sceneId + "}";
    const std::vector<std::pair<QByteArray, QByteArray>> lists{
        {"/api/present/add", R"("Present":{"Name":"Tree","RootGroup":{"Scenes":[)" + tree + "]}}"},
        {"/api/present/add", R"("Present":{"Name":"Places","POIs":")" + places + R"("})"},
        {"/api/present/shareV2",
         R"("PresentId":)" + QByteArray::number(presentId) + R"(,"SharedUsers":[)" + ids + "]"},
        {"/api/file/datalist", R"("FileIds":[)" + ids + "]"}};
    const auto answerTo = [&](const QByteArray& path, const QByteArray& fields) {
        RawClient client(port, "127.0.0.5");
        client.Send(Post(path, SignedMessage(fields)));
        return ErrorNumberIn(client.Receive(120s, true));
    };
    // Each request is first sent alone and must succeed. The load below thus consists of lists
    // that the server works through in full, and not of quick refusals.
    for (const auto& [path, fields] : lists)
        EXPECT_EQ(answerTo(path, fields), 0) << path.constData();
    // The share names the team-mate once, and nobody else.
    EXPECT_EQ(RunTask(Process(DataServer_GetPresentInfo{presentId}))->PresentInfo.value().SharedUsers,
              std::vector{burakId});

    // One user who sends them over and over, one after the other.
    std::atomic<bool> isAsking = true;
    std::atomic<int> answers = 0;
    std::thread asker([&] {
        // Goes through the four lists in turn until the flag changes; a request under way at that
        // moment is still finished, so joining may take as long as one answer.
        for (std::size_t index = 0; isAsking; ++index, ++answers)
            answerTo(lists[index % lists.size()].first, lists[index % lists.size()].second);
    });
    std::this_thread::sleep_for(200ms);
    const qint64 median = Median(AnswerTimes(port, "127.0.0.2", otherUser, 10, 200ms));
    isAsking = false;
    asker.join();
    // Shows that at least one long list was completed while the other user was measured or shortly
    // after, so the median was taken beside real work.
    EXPECT_GT(answers, 0);
    EXPECT_LT(median, 150);
    std::cout << "median of the other user's answers " << median << " ms, " << answers << " long lists"
              << std::endl;
}

} // namespace Dravik::VelantoConnect::Testing
