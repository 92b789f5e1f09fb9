#include "localserver/Refusal.h"
#include "model/messages/WfsMessages.h"
#include "platform/json/Json.h"
#include "server/session/ApplicationContainer.h"
#include "support/TestEnvironment.h"
#include "support/server/LocalServerFixture.h"
#include "support/server/RawClient.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace Dravik::VelantoConnect::Testing {

namespace {

using namespace std::chrono_literals;

/// A socket that listens on a free port of 127.0.0.1, which `address` is given.
int ListenOnLoopback(int backlog, sockaddr_in& address)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    address = {.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    socklen_t length = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener, backlog);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    return listener;
}

/// A map service on loopback that behaves as it is told, each connection on a thread of its own. It counts
/// the requests that it has read and the connections that the caller still holds open.
class MapService
{
public:
    /// Answers one request on `socket`, the `nth` of all; returns to close the connection. `isStopping` is
    /// set when the test is over.
    using Behaviour = std::function<void(int socket, int nth, const std::atomic<bool>& isStopping)>;

    explicit MapService(Behaviour behaviour)
        : m_behaviour(std::move(behaviour))
    {
        sockaddr_in address{};
        m_listener = ListenOnLoopback(128, address);
        m_port = ntohs(address.sin_port);
        m_acceptor = std::thread([this] { Accept(); });
    }
    ~MapService()
    {
        m_isStopping = true;
        m_acceptor.join();
        const std::scoped_lock lock(m_mutex);
        for (std::thread& connection : m_connections)
            connection.join();
        close(m_listener);
    }
    MapService(const MapService&) = delete;
    MapService& operator=(const MapService&) = delete;

    int Port() const { return m_port; }
    int Requests() const { return m_requests; }
    int OpenConnections() const { return m_open; }

    /// Waits until the caller has closed all connections but `open`, and says whether it has in time.
    bool WaitForOpen(int open, std::chrono::milliseconds within) const
    {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (m_open != open && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        return m_open == open;
    }

    /// Sends everything, or as much as the caller takes.
    static void Send(int socket, const QByteArray& bytes)
    {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t count = send(socket, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                return;
            sent += count;
        }
    }

    /// Waits up to the time, and says whether the caller has closed the connection meanwhile.
    static bool HasClosedWithin(int socket, std::chrono::milliseconds within)
    {
        pollfd entry{.fd = socket, .events = POLLIN, .revents = 0};
        if (poll(&entry, 1, static_cast<int>(within.count())) <= 0)
            return false;
        char sink[4096];
        return recv(socket, sink, sizeof sink, MSG_DONTWAIT) <= 0;
    }

private:
    void Accept()
    {
        while (!m_isStopping) {
            pollfd entry{.fd = m_listener, .events = POLLIN, .revents = 0};
            if (poll(&entry, 1, 50) <= 0)
                continue;
            const int connection = accept(m_listener, nullptr, nullptr);
            if (connection < 0)
                continue;
            ++m_open;
            const std::scoped_lock lock(m_mutex);
            m_connections.emplace_back([this, connection] {
                Serve(connection);
                close(connection);
                --m_open;
            });
        }
    }

    void Serve(int connection)
    {
        QByteArray head;
        while (!head.contains("\r\n\r\n") && !m_isStopping) {
            pollfd entry{.fd = connection, .events = POLLIN, .revents = 0};
            if (poll(&entry, 1, 50) <= 0)
                continue;
            char buffer[4096];
            const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0)
                return;
            head.append(buffer, count);
        }
        if (!m_isStopping)
            m_behaviour(connection, ++m_requests, m_isStopping);
    }

    Behaviour m_behaviour;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_isStopping = false;
    std::atomic<int> m_requests = 0;
    std::atomic<int> m_open = 0;
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::list<std::thread> m_connections;
};

/// An address on loopback that takes no connection: its queue is full and nobody accepts, so a connection to
/// it waits for its handshake as one to a host behind a firewall that drops it does.
class Unanswered
{
public:
    Unanswered()
    {
        sockaddr_in address{};
        m_listener = ListenOnLoopback(0, address);
        m_port = ntohs(address.sin_port);
        // A queue of none holds one connection; the next waits for its handshake for ever.
        for (int& filler : m_fillers) {
            filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
    }
    ~Unanswered()
    {
        for (const int filler : m_fillers)
            close(filler);
        close(m_listener);
    }
    Unanswered(const Unanswered&) = delete;
    Unanswered& operator=(const Unanswered&) = delete;

    int Port() const { return m_port; }

private:
    int m_listener = -1;
    int m_port = 0;
    std::array<int, 2> m_fillers{};
};

/// Holds the connection until the caller closes it or the test ends.
void StaySilent(int socket, int, const std::atomic<bool>& isStopping)
{
    while (!isStopping && !MapService::HasClosedWithin(socket, 50ms)) {}
}

void AnswerWithFeatureTypes(int socket, int, const std::atomic<bool>&)
{
    const QByteArray list = "<WFS_Capabilities><FeatureTypeList><FeatureType><Name>a</Name></FeatureType>"
                            "</FeatureTypeList></WFS_Capabilities>";
    MapService::Send(socket, "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: "
                                 + QByteArray::number(list.size()) + "\r\nConnection: close\r\n\r\n" + list);
}

/// A feature-list request of the credentials to the service on loopback.
QByteArray FeatureListCall(QByteArray credentials, int servicePort)
{
    credentials.chop(1);
    return Post("/api/wfs/featurelist", credentials + R"(,"Url":"http://127.0.0.1:)"
                                            + QByteArray::number(servicePort)
                                            + R"(/wfs","Version":"1.0.0"})");
}

/// Signs each user in and gives their credentials as JSON.
std::vector<QByteArray> SignedIn(LocalServerFixture& server, const std::vector<TestUser>& users)
{
    std::vector<QByteArray> credentials;
    for (const TestUser& user : users) {
        server.SignIn(user);
        credentials.push_back(Json::ToText(ApplicationContainer::Credentials(), JsonStyle::Compact));
    }
    return credentials;
}

} // namespace

TEST(MapServiceCalls, AUserWithoutACallGetsOneHoweverManyOthersWaitAndAGoneClientsCallEnds)
{
    // More users than the server has workers, each waiting on a silent service, and two more.
    constexpr int Waiting = 18;
    std::vector<TestUser> users;
    for (int index = 0; index < Waiting + 2; ++index)
        users.push_back({QString("user%1@example.org").arg(index), "User", QString::number(index), "", 1});
    LocalServerFixture server(users, {.Arguments = {"--wfs-timeout", "60"}});
    const std::vector<QByteArray> credentials = SignedIn(server, users);
    const int port = PortOf(server);
    const MapService silent(&StaySilent);
    const MapService answering(&AnswerWithFeatureTypes);

    std::vector<std::unique_ptr<RawClient>> waiting;
    for (int index = 0; index < Waiting; ++index) {
        const QByteArray from = "127.0.0." + QByteArray::number(10 + index);
        waiting.push_back(std::make_unique<RawClient>(port, from.constData()));
        waiting.back()->Send(FeatureListCall(credentials[index], silent.Port()));
    }
    ASSERT_TRUE(silent.WaitForOpen(Waiting, 5s)) << silent.OpenConnections();

    // The server still answers everyone else at once, and a user without a call gets one.
    EXPECT_LT(HealthCheckMilliseconds(port, "127.0.0.2"), 1000);
    QElapsedTimer timer;
    timer.start();
    RawClient newcomer(port, "127.0.0.3");
    newcomer.Send(FeatureListCall(credentials[Waiting], answering.Port()));
    EXPECT_EQ(ErrorNumberIn(newcomer.Receive(10s, true)), 0);
    EXPECT_LT(timer.elapsed(), 2000);
    // A second call of a user who waits already is refused while many are under way.
    RawClient second(port, "127.0.0.3");
    second.Send(FeatureListCall(credentials[0], answering.Port()));
    EXPECT_EQ(ErrorNumberIn(second.Receive(10s, true)), Refusal::Busy);

    // Clients that hang up end their calls, long before the time-out.
    timer.restart();
    waiting.resize(Waiting / 2);
    EXPECT_TRUE(silent.WaitForOpen(Waiting / 2, 2s)) << silent.OpenConnections();
    waiting.clear();
    EXPECT_TRUE(silent.WaitForOpen(0, 2s)) << silent.OpenConnections();
    EXPECT_LT(timer.elapsed(), 3000);
    // And their turns come back.
    RawClient again(port, "127.0.0.3");
    again.Send(FeatureListCall(credentials[0], answering.Port()));
    EXPECT_EQ(ErrorNumberIn(again.Receive(10s, true)), 0);
}

TEST(MapServiceCalls, AGoneClientsCallEndsWhileItsServiceIsStillBeingConnectedTo)
{
    LocalServerFixture server({Ayse}, {.Arguments = {"--wfs-timeout", "60"}});
    const QByteArray credentials = SignedIn(server, {Ayse}).front();
    const int port = PortOf(server);
    const Unanswered unanswered;
    const MapService answering(&AnswerWithFeatureTypes);

    // As many calls as a user may have, each waiting for the handshake, and then their clients gone. A call
    // that has no answer in a while is under way; one more is refused.
    {
        std::vector<std::unique_ptr<RawClient>> calls;
        int answer = -1;
        while (answer != Refusal::Busy && calls.size() < 5) {
            calls.push_back(std::make_unique<RawClient>(port));
            calls.back()->Send(FeatureListCall(credentials, unanswered.Port()));
            answer = ErrorNumberIn(calls.back()->Receive(500ms, true));
        }
        ASSERT_EQ(answer, Refusal::Busy);
    }
    // Their turns come back at once, not when the time-out is up.
    int refused = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        RawClient again(port);
        again.Send(FeatureListCall(credentials, answering.Port()));
        if (ErrorNumberIn(again.Receive(10s, true)) == 0)
            break;
        ++refused;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(timer.elapsed(), 2000) << refused << " calls refused meanwhile";
}

TEST(MapServiceCalls, ACallEndsAtItsTimeOutWithItsRedirects)
{
    LocalServerFixture server({Ayse}, {.Arguments = {"--wfs-timeout", "2"}});
    const QByteArray credentials = SignedIn(server, {Ayse}).front();
    const int port = PortOf(server);
    const auto redirect = [](std::chrono::milliseconds after) {
        return [after](int socket, int, const std::atomic<bool>& isStopping) {
            if (!MapService::HasClosedWithin(socket, after) && !isStopping)
                MapService::Send(socket, "HTTP/1.1 302 Found\r\nLocation: /wfs?again\r\nContent-Length: "
                                         "0\r\nConnection: close\r\n\r\n");
        };
    };
    const std::vector<std::pair<const char*, MapService::Behaviour>> services{
        {"one byte of its head at a time",
         [](int socket, int, const std::atomic<bool>& isStopping) {
             for (const char byte : QByteArray("HTTP/1.1 200 OK\r\nX-Slow: " + QByteArray(100, 'x'))) {
                 if (isStopping || MapService::HasClosedWithin(socket, 300ms))
                     return;
                 MapService::Send(socket, QByteArray(1, byte));
             }
         }},
        {"a redirect to itself after a while", redirect(800ms)},
        {"one byte of its body at a time",
         [](int socket, int, const std::atomic<bool>& isStopping) {
             MapService::Send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n<");
             for (int byte = 0; byte < 99 && !isStopping && !MapService::HasClosedWithin(socket, 300ms);
                  ++byte)
                 MapService::Send(socket, "x");
         }},
    };
    for (const auto& [kind, behaviour] : services) {
        const MapService service(behaviour);
        QElapsedTimer timer;
        timer.start();
        RawClient client(port);
        client.Send(FeatureListCall(credentials, service.Port()));
        EXPECT_EQ(ErrorNumberIn(client.Receive(20s, true)), Refusal::ServiceFailed) << kind;
        EXPECT_LT(timer.elapsed(), 3000) << kind;
        EXPECT_TRUE(service.WaitForOpen(0, 1s)) << kind;
    }

    // A large answer comes whole through the thread that waited for it.
    const QByteArray features = "<kml>" + QByteArray(3 << 20, 'k') + "</kml>";
    const MapService large([&](int socket, int, const std::atomic<bool>&) {
        MapService::Send(socket, "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(features.size())
                                     + "\r\nConnection: close\r\n\r\n" + features);
    });
    QByteArray request = credentials.chopped(1) + R"(,"Url":"http://127.0.0.1:)"
                         + QByteArray::number(large.Port()) + R"(/wfs","Version":"1.0.0","TypeName":"a"})";
    RawClient reader(port);
    reader.Send(Post("/api/wfs/feature", request));
    const QByteArray read = reader.Receive(10s, true);
    ASSERT_EQ(ErrorNumberIn(read), 0);
    EXPECT_EQ(Json::FromText<GetFeatureResponse>(read.mid(read.indexOf("\r\n\r\n") + 4)).Content, features);

    // A service that redirects again and again at once is followed five times.
    const MapService looping(redirect(0ms));
    RawClient client(port);
    client.Send(FeatureListCall(credentials, looping.Port()));
    const QByteArray answer = client.Receive(10s, true);
    EXPECT_EQ(ErrorNumberIn(answer), Refusal::ServiceFailed);
    EXPECT_TRUE(answer.contains("redirected")) << answer.constData();
    EXPECT_EQ(looping.Requests(), 6);
}

} // namespace Dravik::VelantoConnect::Testing
