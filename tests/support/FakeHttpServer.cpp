/*
 * Answers HTTP requests on a loopback port with whatever a test's handler returns, including
 * answers that are held, delayed, broken off or never sent. Bytes gather in a buffer for each
 * socket, TakeRequest cuts whole requests off it, and Answer records them, asks the handler and
 * passes the result to Send. Everything runs on signals and timers, so the server's thread must
 * keep its event loop turning.
 */
#include "support/FakeHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <optional>
#include <stdexcept>

namespace Dravik::VelantoConnect::Testing {

namespace {

constexpr char IsOpenProperty[] = "hasOpenRequest";
constexpr int HoldPollMilliseconds = 5;

/// Takes one request off the front of the buffer, once all of it is there.
std::optional<ReceivedRequest> TakeRequest(QByteArray& buffer)
{
    const QByteArray blankLine = "\r\n\r\n";
    const qsizetype headLength = buffer.indexOf(blankLine);
    if (headLength < 0)
        return std::nullopt;

    QByteArrayList lines = buffer.left(headLength).split('\n');
    const QByteArrayList requestLine = lines.takeFirst().split(' ');
    ReceivedRequest request{requestLine.value(0), requestLine.value(1)};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        // Trimming also removes the \r left by the split. Only the first colon separates, so a
        // host keeps its port.
        request.Headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }

    const qsizetype bodyStart = headLength + blankLine.size();
    const qsizetype bodyLength = request.Headers.value("content-length").toLongLong();
    // Nothing has been taken yet, so the head is simply parsed again when more bytes arrive.
    // Without a content-length the body counts as 0 bytes.
    if (buffer.size() < bodyStart + bodyLength)
        return std::nullopt;
    request.Body = buffer.mid(bodyStart, bodyLength);
    buffer.remove(0, bodyStart + bodyLength);
    return request;
}

} // namespace

FakeHttpServer::FakeHttpServer(Handler handler)
    : m_handler(std::move(handler))
{
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("No loopback port is free.");
    // Kept because serverPort() returns 0 once the server is closed, while Url may still be asked
    // for.
    m_port = m_server.serverPort();
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            Serve(socket);
    });
}

FakeHttpServer::~FakeHttpServer()
{
    Stop();
}

void FakeHttpServer::Stop()
{
    m_server.close();
    // Accepted sockets are children of the server, which is how they are found here.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->abort();
}

QString FakeHttpServer::Url(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(m_port) + path;
}

void FakeHttpServer::Serve(QTcpSocket* socket)
{
    const auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        *buffer += socket->readAll();
        while (const auto request = TakeRequest(*buffer))
            Answer(socket, *request);
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
        // Counts out a request whose client left before the answer; after an answer it changes
        // nothing.
        SetOpen(socket, false);
        socket->deleteLater();
    });
}

void FakeHttpServer::SetOpen(QTcpSocket* socket, bool open)
{
    // Adds only the change: opening gives 1 - 0, opening again 1 - 1, closing 0 - 1. So it counts
    // sockets with an open request, not requests.
    m_open += int{open} - int{socket->property(IsOpenProperty).toBool()};
    m_mostOpen = std::max(m_mostOpen, m_open);
    socket->setProperty(IsOpenProperty, open);
}

void FakeHttpServer::Answer(QTcpSocket* socket, const ReceivedRequest& request)
{
    // Recorded before the handler is asked, so requests that stay unanswered are listed too.
    m_requests.push_back(request);
    SetOpen(socket, true);
    const FakeAnswer answer = m_handler ? m_handler(request) : FakeAnswer{.Status = 404};
    if (answer.Behaviour == FakeAnswer::Manner::StaySilent)
        return;

    if (answer.HoldUntil && !answer.HoldUntil()) {
        // As a child of the socket, the timer dies with it and never polls for a closed
        // connection.
        auto* poll = new QTimer(socket);
        QObject::connect(poll, &QTimer::timeout, socket, [this, socket, answer, poll] {
            if (!answer.HoldUntil())
                return;
            poll->deleteLater();
            Send(socket, answer);
        });
        poll->start(HoldPollMilliseconds);
        return;
    }
    Send(socket, answer);
}

void FakeHttpServer::Send(QTcpSocket* socket, const FakeAnswer& answer)
{
    QTimer::singleShot(answer.DelayMilliseconds, socket, [this, socket, answer] {
        // A drop comes in mid-answer: one before the first byte would make Qt silently send the request
        // again.
        const bool drops = answer.Behaviour == FakeAnswer::Manner::DropConnection;
        // Counted out before the first byte leaves, so a request prompted by this answer is not
        // counted on top of it.
        SetOpen(socket, false);
        // When dropping, a body of 20 bytes is announced as 120 and sent as 21, so the client is
        // still waiting when the connection closes.
        socket->write("HTTP/1.1 " + QByteArray::number(answer.Status)
                      + " Fake\r\nContent-Type: " + answer.ContentType
                      + "\r\nContent-Length: " + QByteArray::number(answer.Body.size() + (drops ? 100 : 0))
                      + "\r\n" + answer.Headers + "\r\n" + answer.Body + (drops ? "{" : ""));
        socket->flush();
        if (drops)
            socket->disconnectFromHost();
    });
}

} // namespace Dravik::VelantoConnect::Testing
