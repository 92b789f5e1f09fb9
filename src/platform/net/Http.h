#pragma once

#include "platform/loop/Task.h"
#include "platform/net/HttpForm.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

class QNetworkReply;

namespace Dravik::VelantoConnect {

struct HttpRequest
{
    /// Only http and https. What is percent-encoded already stays as it is.
    QString Url;
    QByteArray Method = "GET";
    /// Set in order, so a later entry replaces an earlier one of the same name.
    std::vector<std::pair<QByteArray, QByteArray>> Headers;
    QByteArray Body;
    /// For the whole exchange, in real time; 0 means no limit.
    double TimeoutSeconds = 0;

    static HttpRequest Get(QString url, double timeoutSeconds = 0);
    static HttpRequest Post(QString url, QByteArray body, QByteArray contentType, double timeoutSeconds = 0);
    static HttpRequest Post(QString url, const HttpForm& form, double timeoutSeconds = 0);
};

struct HttpReply
{
    /// 0 when there was no complete answer: no connection, a dropped one, a time-out or an abort.
    int Status = 0;
    QByteArray Body;
    QByteArray ContentType;
    /// Empty on success. It never holds the address, which may carry a key.
    QString Error;

    bool IsSuccess() const { return Status > 0 && Status < 400; }
};

/// One request under way. Destroying it aborts the request.
class HttpTransfer
{
public:
    explicit HttpTransfer(const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    bool IsDone() const;
    void Abort();
    /// Complete once `IsDone`.
    const HttpReply& Reply() const { return m_result; }

private:
    void Finish();
    void Fail(const QString& error);

    QPointer<QNetworkReply> m_reply;
    HttpReply m_result;
    bool m_done = false;
};

namespace Http {

/// Holds the network manager, which runs threads of its own: a program makes one right after its application
/// object, so that those threads end before that object does. Requests still under way then end as aborted.
class Scope
{
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();
};

/// Never throws. Stopping the task aborts the request.
Task<HttpReply> Send(HttpRequest request);

/// Qt opens at most six connections to one host and queues the requests beyond them. While one of these
/// lives, up to `perHost` requests to one host run at once; the most of all that live counts.
class ParallelRequests
{
public:
    explicit ParallelRequests(int perHost);
    ParallelRequests(const ParallelRequests&) = delete;
    ParallelRequests& operator=(const ParallelRequests&) = delete;
    ~ParallelRequests();

private:
    int m_perHost;
};

} // namespace Http

} // namespace Dravik::VelantoConnect
