/*
 * Talks to the server over a plain blocking socket, so that tests decide each byte, the source
 * address and the moment of closing. A client connects in its constructor, and `Receive` gathers
 * what comes back. The free functions build a request, time a health check and read the error
 * number out of a raw answer.
 */
#include "support/server/RawClient.h"

#include "model/messages/DataServerMessage.h"
#include "platform/json/Json.h"
#include "support/server/LocalServerFixture.h"

#include <QElapsedTimer>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace Dravik::VelantoConnect::Testing {

using namespace std::chrono_literals;

RawClient::RawClient(int port, const char* from)
    : m_socket(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, from, &local.sin_addr);
    bind(m_socket, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in server{.sin_family = AF_INET,
                       .sin_port = htons(static_cast<uint16_t>(port)),
                       .sin_addr = {},
                       .sin_zero = {}};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    m_isConnected = connect(m_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
}

RawClient::~RawClient()
{
    close(m_socket);
}

// `send` may take fewer bytes than offered, so the loop goes on from where it stopped. With
// `MSG_NOSIGNAL` a connection closed by the server gives false instead of a signal that would end
// the test.
bool RawClient::Send(const QByteArray& bytes) const
{
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t count = send(m_socket, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        sent += count;
    }
    return true;
}

// Returns everything received since the connection was made, so a second call repeats the earlier
// bytes in front of the new ones.
QByteArray RawClient::Receive(std::chrono::milliseconds within, bool untilClosed)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd entry{.fd = m_socket, .events = POLLIN, .revents = 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // At least 1 ms, because a remainder of 0.4 ms is cut to 0, which wouldn't wait, and a
        // negative one would wait without end.
        if (poll(&entry, 1, static_cast<int>(std::max<long long>(left.count(), 1))) <= 0)
            continue;
        char buffer[65536];
        const ssize_t count = recv(m_socket, buffer, sizeof buffer, 0);
        // 0 is an orderly close and a negative count an error such as a reset; both count as
        // closed. `IsClosed` can't turn true without a call of `Receive`.
        if (count <= 0) {
            m_isClosed = true;
            break;
        }
        m_received.append(buffer, count);
        // Part of the body may have come with the head, but the rest isn't waited for; pass
        // `untilClosed` to get a whole answer.
        if (!untilClosed && m_received.contains("\r\n\r\n"))
            break;
    }
    return m_received;
}

// The program's own port, so raw connections bypass the relay with its faults and its record.
int PortOf(const LocalServerFixture& server)
{
    return QUrl(server.DirectUrl()).port();
}

QByteArray Post(const QByteArray& path, const QByteArray& body, const QByteArray& type)
{
    return "POST " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Type: " + type
           + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// The timer starts before the connection, so time spent waiting to be accepted counts. Without a
// 200 in time the result is 99'999, which fails a comparison with any smaller limit.
qint64 HealthCheckMilliseconds(int port, const char* from)
{
    QElapsedTimer timer;
    timer.start();
    RawClient client(port, from);
    client.Send("GET /test_endpoint.php HTTP/1.1\r\nHost: x\r\n\r\n");
    const QByteArray answer = client.Receive(5s);
    return answer.startsWith("HTTP/1.1 200") ? timer.elapsed() : 99'999;
}

// Parses what follows the blank line; text that raises a `JsonError`, as an HTML page does,
// becomes -1.
int ErrorNumberIn(const QByteArray& answer)
{
    try {
        return Json::FromText<DataServerResponse>(answer.mid(answer.indexOf("\r\n\r\n") + 4)).Error.Number;
    } catch (const JsonError&) {
        return -1;
    }
}

} // namespace Dravik::VelantoConnect::Testing
