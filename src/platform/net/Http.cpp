#include "platform/net/Http.h"

#include "platform/loop/Waits.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace Dravik::VelantoConnect {

namespace {

constexpr int FirstErrorStatus = 400;

/// Not a child of the application object: its threads must be gone before that is, which `Http::Scope` sees
/// to.
QPointer<QNetworkAccessManager> s_network;

QNetworkAccessManager& Network()
{
    if (!s_network)
        s_network = new QNetworkAccessManager;
    return *s_network;
}

QNetworkRequest ToQtRequest(const QUrl& url, const HttpRequest& request)
{
    QNetworkRequest result(url);
    result.setHeader(QNetworkRequest::UserAgentHeader,
                     "VelantoConnect/" + QCoreApplication::applicationVersion());
    for (const auto& [name, value] : request.Headers)
        result.setRawHeader(name, value);
    return result;
}

} // namespace

HttpRequest HttpRequest::Get(QString url, double timeoutSeconds)
{
    return {.Url = std::move(url), .TimeoutSeconds = timeoutSeconds};
}

HttpRequest HttpRequest::Post(QString url, QByteArray body, QByteArray contentType, double timeoutSeconds)
{
    return {
        std::move(url), "POST", {{"Content-Type", std::move(contentType)}}, std::move(body), timeoutSeconds};
}

HttpRequest HttpRequest::Post(QString url, const HttpForm& form, double timeoutSeconds)
{
    auto [contentType, body] = form.Encode();
    return Post(std::move(url), std::move(body), std::move(contentType), timeoutSeconds);
}

HttpTransfer::HttpTransfer(const HttpRequest& request)
{
    // Qt would also open files and resources, and an address may come from outside.
    const QUrl url(request.Url);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        Fail("Not an http or https address");
        return;
    }

    const QNetworkRequest qtRequest = ToQtRequest(url, request);
    if (request.Method == "GET")
        m_reply = Network().get(qtRequest);
    else if (request.Method == "POST")
        m_reply = Network().post(qtRequest, request.Body);
    else
        m_reply = Network().sendCustomRequest(qtRequest, request.Method, request.Body);
    QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] { Finish(); });

    if (request.TimeoutSeconds > 0) {
        auto* deadline = new QTimer(m_reply);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, m_reply, [this] { Fail("Request timeout"); });
        deadline->start(qRound(request.TimeoutSeconds * 1000));
    }
}

HttpTransfer::~HttpTransfer()
{
    Abort();
    delete m_reply;
}

bool HttpTransfer::IsDone() const
{
    return m_done;
}

void HttpTransfer::Abort()
{
    Fail("Request aborted");
}

void HttpTransfer::Fail(const QString& error)
{
    if (std::exchange(m_done, true))
        return;
    m_result = {.Error = error};
    if (m_reply && m_reply->isRunning())
        m_reply->abort();
}

void HttpTransfer::Finish()
{
    if (m_done)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < FirstErrorStatus && m_reply->error() != QNetworkReply::NoError)
        return Fail(m_reply->errorString().remove(m_reply->url().toString()));

    m_done = true;
    m_result = {status, m_reply->readAll(), m_reply->rawHeader("Content-Type")};
    if (!m_result.IsSuccess()) {
        const QString reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        m_result.Error = QString("HTTP %1 %2").arg(status).arg(reason).trimmed();
    }
}

Http::Scope::~Scope()
{
    if (!s_network)
        return;
    // Each transfer hears of its end while it can still ask its reply how it went.
    for (QNetworkReply* reply : s_network->findChildren<QNetworkReply*>())
        reply->abort();
    delete s_network;
}

Task<HttpReply> Http::Send(HttpRequest request)
{
    const HttpTransfer transfer(request);
    co_await WaitUntil([&transfer] { return transfer.IsDone(); });
    co_return transfer.Reply();
}

} // namespace Dravik::VelantoConnect
