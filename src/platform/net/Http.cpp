#include "platform/net/Http.h"

#include "platform/loop/Waits.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QTimer>

#include <memory>
#include <vector>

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

/// What one manager keeps open to one host; Qt queues the rest.
constexpr int ConnectionsPerHost = 6;

/// The managers that requests spread over, each with its requests under way by host.
struct Lane
{
    QPointer<QNetworkAccessManager> Manager;
    QHash<QString, int> Running;
};

std::vector<Lane>& Lanes()
{
    static std::vector<Lane> lanes;
    return lanes;
}

std::vector<int>& Allowances()
{
    static std::vector<int> allowances;
    return allowances;
}

QString HostOf(const QUrl& url)
{
    return url.scheme() + "://" + url.host() + ':'
           + QString::number(url.port(url.scheme() == "https" ? 443 : 80));
}

/// A further manager that the servers cannot tell from the first: it keeps and sends the same cookies.
QNetworkAccessManager* Beside(QNetworkAccessManager& first)
{
    auto* manager = new QNetworkAccessManager(&first);
    QNetworkCookieJar* cookies = first.cookieJar();
    manager->setCookieJar(cookies);
    // Setting it takes it over; the first one keeps it, and it goes after the managers beside it.
    cookies->setParent(&first);
    return manager;
}

/// The first manager with room for one more request to the host, among as many as the allowance needs, so
/// that at most the allowance run at once; the further ones belong to the first, so they go when it goes.
Lane& LaneFor(const QString& host)
{
    auto& lanes = Lanes();
    QNetworkAccessManager& first = Network();
    std::erase_if(lanes, [](const Lane& lane) { return !lane.Manager; });
    if (lanes.empty() || lanes.front().Manager != &first)
        lanes.insert(lanes.begin(), {&first, {}});

    const auto& allowances = Allowances();
    const int perHost = std::max(ConnectionsPerHost, allowances.empty() ? 0 : std::ranges::max(allowances));
    for (int index = 0; index * ConnectionsPerHost < perHost; ++index) {
        const auto lane = static_cast<std::size_t>(index);
        if (lane == lanes.size())
            lanes.push_back({Beside(first), {}});
        if (lanes[lane].Running.value(host)
            < std::min(ConnectionsPerHost, perHost - index * ConnectionsPerHost))
            return lanes[lane];
    }
    // Qt queues it behind the first manager's own.
    return lanes.front();
}

/// Sends the request on a manager with room for it, and counts it there until it has ended.
QNetworkReply* Start(const QUrl& url, const std::function<QNetworkReply*(QNetworkAccessManager&)>& send)
{
    const QString host = HostOf(url);
    Lane& lane = LaneFor(host);
    QPointer<QNetworkAccessManager> manager = lane.Manager;
    QNetworkReply* reply = send(*manager);
    ++lane.Running[host];
    const auto release = [manager, host, isCounted = std::make_shared<bool>(true)] {
        if (!std::exchange(*isCounted, false) || !manager)
            return;
        const auto counted = std::ranges::find(Lanes(), manager, &Lane::Manager);
        if (counted != Lanes().end() && --counted->Running[host] <= 0)
            counted->Running.remove(host);
    };
    QObject::connect(reply, &QNetworkReply::finished, manager, release);
    QObject::connect(reply, &QObject::destroyed, manager, release);
    return reply;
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
    m_reply = Start(url, [&](QNetworkAccessManager& network) {
        if (request.Method == "GET")
            return network.get(qtRequest);
        if (request.Method == "POST")
            return network.post(qtRequest, request.Body);
        return network.sendCustomRequest(qtRequest, request.Method, request.Body);
    });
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

Http::ParallelRequests::ParallelRequests(int perHost)
    : m_perHost(perHost)
{
    Allowances().push_back(perHost);
}

Http::ParallelRequests::~ParallelRequests()
{
    auto& allowances = Allowances();
    allowances.erase(std::ranges::find(allowances, m_perHost));
}

Task<HttpReply> Http::Send(HttpRequest request)
{
    const HttpTransfer transfer(request);
    co_await WaitUntil([&transfer] { return transfer.IsDone(); });
    co_return transfer.Reply();
}

} // namespace Dravik::VelantoConnect
