/*
 * Measures how the data server answers when 128 clients ask at once, and how far its slowest
 * answers lie from the usual one. The test first gives each client a presentation of its own, one
 * request at a time. `UnderLoad` then runs three rounds of load in turn: reading presentations,
 * saving them whole and saving single scenes. Its threads build their bodies from the shared
 * `presents`, which stay unchanged from then on, and gather their times under one lock.
 */
#include "Benchmark.h"
#include "model/messages/PresentMessages.h"
#include "model/messages/SceneMessages.h"
#include "model/web/WebRecords.h"
#include "platform/json/Json.h"
#include "server/session/ApplicationContainer.h"
#include "support/server/LocalServerFixture.h"
#include "support/server/RawClient.h"

#include <QElapsedTimer>

#include <atomic>
#include <mutex>
#include <thread>

namespace Dravik::VelantoConnect::Benchmark {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

constexpr int Clients = 128;

/// A data-server request with the session's credentials and `fields`, such as `"PresentId":1`.
QByteArray Signed(const QByteArray& credentials, const QByteArray& fields)
{
    // Drops the closing brace of the credentials and puts the fields in its place: `{"A":1}` with
    // `"PresentId":1` becomes `{"A":1,"PresentId":1}`. The credentials must therefore be a compact
    // object with at least one member.
    return credentials.chopped(1) + "," + fields + "}";
}

/// The answer's content, or nothing when it is not a success.
QByteArray Ask(int port, const char* from, const QByteArray& path, const QByteArray& body)
{
    RawClient client(port, from);
    client.Send(Post(path, body));
    const QByteArray answer = client.Receive(60s, true);
    // The HTTP status alone does not settle it: the error number inside the answer must be 0 as
    // well.
    const bool isAnswered = answer.startsWith("HTTP/1.1 200") && ErrorNumberIn(answer) == 0;
    return isAnswered ? answer.mid(answer.indexOf("\r\n\r\n") + 4) : QByteArray();
}

/// A scene's map of about `bytes`, different in each `round`.
QString MapData(int round, int bytes)
{
    return QString(R"({"obj":{"Round":%1,"Notes":"%2"}})").arg(round).arg(QString(bytes, 'n'));
}

struct Times
{
    // One entry for each request, failed ones included, so the percentiles mean something only
    // beside `Failures`.
    std::vector<double> Milliseconds;
    int Failures = 0;

    double Percentile(double share) const
    {
        // Sorts a copy, as the requests of several threads arrive in no order. Of 3,072 times a
        // share of 0.99 picks index 3,041; a share of 1 would point past the end and is held to
        // the last index, the longest time. Without times the result is 0.
        std::vector<double> sorted = Milliseconds;
        std::ranges::sort(sorted);
        return sorted.empty()
                   ? 0
                   : sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * sorted.size()))];
    }
};

/// Each client, from an address of its own, sends `requests` requests one after the other, each on a new
/// connection, with the body that `body` gives for its client and round.
Times UnderLoad(int port, const QByteArray& path, int requests,
                const std::function<QByteArray(int client, int round)>& body)
{
    std::mutex mutex;
    Times times;
    std::vector<std::thread> clients;
    for (int client = 0; client < Clients; ++client) {
        clients.emplace_back([&, client] {
            const QByteArray from = "127.0.1." + QByteArray::number(client + 1);
            for (int round = 0; round < requests; ++round) {
                // The body is built before the timer starts, so its cost is not measured. `body`
                // runs on many threads at once without the lock and may only read what it shares.
                const QByteArray sent = body(client, round);
                QElapsedTimer timer;
                timer.start();
                const bool isAnswered = !Ask(port, from.constData(), path, sent).isEmpty();
                const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
                // The lock is taken after the request has ended; held any earlier, it would make
                // the clients wait for one another.
                const std::scoped_lock lock(mutex);
                times.Milliseconds.push_back(elapsed);
                times.Failures += isAnswered ? 0 : 1;
            }
        });
    }
    // Once the threads are joined nothing else touches `times`, so it is read below without the
    // lock.
    for (std::thread& thread : clients)
        thread.join();
    std::printf("%s: %zu requests, %d failed, median %.1f ms, 99th percentile %.1f ms, longest %.1f ms\n",
                path.constData(), times.Milliseconds.size(), times.Failures, times.Percentile(0.5),
                times.Percentile(0.99), times.Percentile(1));
    return times;
}

TEST(ServerLoadBenchmark, SavesWaitTheirTurnAtManyClients)
{
    LocalServerFixture server;
    server.SignIn();
    const int port = PortOf(server);
    const QByteArray credentials = Json::ToText(ApplicationContainer::Credentials(), JsonStyle::Compact);

    // A presentation of 20 scenes, about 100 KB, for each client.
    constexpr int Scenes = 20;
    std::vector<PresentDataWeb> presents(Clients);
    for (int client = 0; client < Clients; ++client) {
        GroupDataWeb group{.Name = "Tour"};
        for (int scene = 0; scene < Scenes; ++scene) {
            // The server hands out the scene's id, and the presentation that is added afterwards
            // must refer to it.
            const auto made = Json::FromText<NewSceneResponse>(
                Ask(port, "127.0.0.1", "/api/scene/new", Signed(credentials, R"("Name":"Stop")")));
            group.Scenes.push_back({.Id = made.Id, .Name = "Stop", .MapData = MapData(0, 4800)});
        }
        presents[client] = {.Name = "Tour", .RootGroup = {.Groups = {group}}};
        const QByteArray added =
            Ask(port, "127.0.0.1", "/api/present/add",
                Signed(credentials, "\"Present\":" + Json::ToText(presents[client], JsonStyle::Compact)));
        presents[client].Id = Json::FromText<PresentUpdateResponse>(added).PresentInfo.value().Id;
    }
    // Works on a copy, since other threads read `presents` too. The rounds send maps 1 to 24,
    // while the stored scenes start at 0, so each save changes the content.
    const auto update = [&](int client, int round) {
        PresentDataWeb present = presents[client];
        for (SceneDataWeb& scene : present.RootGroup.Groups.front().Scenes)
            scene.MapData = MapData(round + 1, 4800);
        return Signed(credentials, "\"Present\":" + Json::ToText(present, JsonStyle::Compact));
    };
    std::printf("an update of %lld bytes\n", static_cast<long long>(update(0, 0).size()));

    const Times got = UnderLoad(port, "/api/present/get", 24, [&](int client, int) {
        return Signed(credentials, "\"PresentId\":" + QByteArray::number(presents[client].Id));
    });
    const Times saved = UnderLoad(port, "/api/present/update", 24, update);
    const Times scenes = UnderLoad(port, "/api/scene/update", 24, [&](int client, int round) {
        SceneDataWeb scene = presents[client].RootGroup.Groups.front().Scenes.front();
        // Rounds 100 to 123 differ from the maps that the whole saves have left behind, so these
        // saves bring new content too.
        scene.MapData = MapData(round + 100, 4800);
        return Signed(credentials, "\"Scene\":" + Json::ToText(scene, JsonStyle::Compact));
    });
    std::printf("the tail of get: %.2f\n", got.Percentile(0.99) / got.Percentile(0.5));
    EXPECT_EQ(got.Failures + saved.Failures + scenes.Failures, 0);
    // A refused save may return quickly and would flatter the tail, so one failure replaces the
    // reported time with a huge one.
    const bool isWhole = saved.Failures + scenes.Failures == 0;
    Report({"server-update-tail", isWhole ? saved.Percentile(0.99) : 1e9, saved.Percentile(0.5), 2});
}

} // namespace
} // namespace Dravik::VelantoConnect::Benchmark
