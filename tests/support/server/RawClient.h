#pragma once

#include <QByteArray>

#include <chrono>

namespace Dravik::VelantoConnect::Testing {

class LocalServerFixture;

/// A client that says exactly what it is told to, from any loopback address.
class RawClient
{
public:
    explicit RawClient(int port, const char* from = "127.0.0.1");
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool IsConnected() const { return m_isConnected; }

    bool Send(const QByteArray& bytes) const;

    /// What arrives within the time, up to the end of the connection, or else up to the end of a head.
    QByteArray Receive(std::chrono::milliseconds within, bool untilClosed = false);

    bool IsClosed() const { return m_isClosed; }
    int Socket() const { return m_socket; }

private:
    int m_socket;
    bool m_isConnected = false;
    bool m_isClosed = false;
    QByteArray m_received;
};

int PortOf(const LocalServerFixture& server);

/// A request that closes its connection after its answer.
QByteArray Post(const QByteArray& path, const QByteArray& body, const QByteArray& type = "application/json");

/// Milliseconds until the account server's connection test answers on a new connection.
qint64 HealthCheckMilliseconds(int port, const char* from = "127.0.0.1");

/// The error number of an answer, head and all; -1 for one without an error record, such as none within the
/// time.
int ErrorNumberIn(const QByteArray& answer);

} // namespace Dravik::VelantoConnect::Testing
