#pragma once

#include <QByteArray>
#include <QHash>
#include <QTcpServer>

#include <functional>
#include <vector>

namespace Dravik::VelantoConnect::Testing {

struct ReceivedRequest
{
    QByteArray Method;
    /// The path with its query, as sent.
    QByteArray Target;
    /// Names in lower case.
    QHash<QByteArray, QByteArray> Headers;
    QByteArray Body;

    QByteArray Path() const { return Target.split('?').first(); }
};

struct FakeAnswer
{
    enum class Manner { Answer, StaySilent, DropConnection };

    int Status = 200;
    QByteArray Body;
    QByteArray ContentType = "application/json";
    Manner Behaviour = Manner::Answer;
    int DelayMilliseconds = 0;
    /// When set, the answer waits until this holds, and then for `DelayMilliseconds`.
    std::function<bool()> HoldUntil;
    /// Further header lines, each ending in "\r\n".
    QByteArray Headers;

    static FakeAnswer Silence() { return {.Behaviour = Manner::StaySilent}; }
    static FakeAnswer Drop() { return {.Behaviour = Manner::DropConnection}; }
};

/// An HTTP peer on a free loopback port. It lives on the test's own thread and answers while frames are
/// stepped.
class FakeHttpServer
{
public:
    using Handler = std::function<FakeAnswer(const ReceivedRequest&)>;

    /// Without a handler every request gets 404.
    explicit FakeHttpServer(Handler handler = {});
    ~FakeHttpServer();

    void SetHandler(Handler handler) { m_handler = std::move(handler); }
    /// Closes the port and every connection.
    void Stop();

    /// "http://127.0.0.1:<port>" followed by `path`.
    QString Url(const QString& path = {}) const;
    const std::vector<ReceivedRequest>& Requests() const { return m_requests; }
    /// Requests that have arrived and are neither answered nor given up by the client.
    int OpenRequests() const { return m_open; }
    int MostOpenRequests() const { return m_mostOpen; }

private:
    void Serve(QTcpSocket* socket);
    void SetOpen(QTcpSocket* socket, bool open);
    void Answer(QTcpSocket* socket, const ReceivedRequest& request);
    void Send(QTcpSocket* socket, const FakeAnswer& answer);

    Handler m_handler;
    std::vector<ReceivedRequest> m_requests;
    int m_open = 0;
    int m_mostOpen = 0;
    quint16 m_port = 0;
    QTcpServer m_server;
};

} // namespace Dravik::VelantoConnect::Testing
