#include "localserver/api/WfsGateway.h"

#include "localserver/Refusal.h"
#include "localserver/api/ApiCall.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>

#include <httplib.h>
#include <pugixml.hpp>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Dravik::VelantoConnect {

namespace {

using Parameters = std::vector<std::pair<QByteArray, QString>>;

constexpr qsizetype MaxAnswerBytes = 128 << 20;
constexpr qsizetype MaxDeclarationBytes = 200;
constexpr qsizetype MaxQuotedErrorLength = 300;
/// A service may send a call on to another address this often.
constexpr int MaxRedirects = 5;
/// The application reads and writes longitude and latitude only.
constexpr auto CoordinateSystem = "EPSG:4326";

[[noreturn]] void FailBecause(const QString& reason)
{
    throw Refusal(Refusal::ServiceFailed, "The WFS service failed: " + reason);
}

/// The address's own parameters, such as a map name or a key, stay unless the request sets them.
QByteArray QueryOf(const QUrl& url, const Parameters& parameters)
{
    QByteArrayList items = url.query(QUrl::FullyEncoded).toLatin1().split('&');
    items.removeAll(QByteArray());
    for (const auto& [name, value] : parameters) {
        items.removeIf(
            [&](const QByteArray& item) { return item.toLower().startsWith(name.toLower() + '='); });
        if (!value.isEmpty())
            items.push_back(name + '=' + QUrl::toPercentEncoding(value));
    }
    return items.join('&');
}

/// Stops the call's current request once the call's time is up or its asker has gone. The library's time-outs
/// bound each connect and each read only, so a service that trickles its headers, or redirects again and
/// again, would keep the call for as long as it liked.
class CallWatch
{
public:
    CallWatch(std::chrono::seconds timeout, WfsGateway::HasAskerGone hasAskerGone)
        : m_deadline(timeout)
        , m_hasAskerGone(std::move(hasAskerGone))
        , m_thread(&CallWatch::Run, this)
    {}
    ~CallWatch()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_isDone = true;
        }
        m_changed.notify_all();
        m_thread.join();
        for (const int socket : m_sockets)
            ::close(socket);
    }
    CallWatch(const CallWatch&) = delete;
    CallWatch& operator=(const CallWatch&) = delete;

    /// The request under way, or none. Its sockets are ended with it.
    void Watch(httplib::Client* client)
    {
        {
            const std::scoped_lock lock(m_socketsMutex);
            for (const int socket : m_sockets)
                ::close(socket);
            m_sockets.clear();
        }
        const std::scoped_lock lock(m_mutex);
        m_client = client;
        if (client)
            client->set_socket_options([this](int socket) { WatchSocket(socket); });
    }
    bool IsOver() const { return m_isGone || m_deadline.hasExpired(); }
    bool HasAskerGone() const { return m_isGone; }
    /// At least a millisecond, for the library's own time-outs.
    std::chrono::milliseconds TimeLeft() const
    {
        return std::max(std::chrono::milliseconds(1), std::chrono::milliseconds(m_deadline.remainingTime()));
    }

private:
    void Run()
    {
        constexpr auto Step = std::chrono::milliseconds(50);
        std::unique_lock lock(m_mutex);
        while (!m_isDone) {
            m_changed.wait_for(lock, std::min(Step, TimeLeft()));
            if (m_isDone)
                return;
            if (!m_isGone && m_hasAskerGone && m_hasAskerGone())
                m_isGone = true;
            if (!IsOver())
                continue;
            // The library stops a request only once it has connected, so a connection that is still being
            // made is ended here. Again at each step, for the sockets made since.
            {
                const std::scoped_lock sockets(m_socketsMutex);
                for (const int socket : m_sockets)
                    ::shutdown(socket, SHUT_RDWR);
            }
            if (m_client)
                m_client->stop();
        }
    }

    /// Keeps a socket of the request, which the library makes while it holds its own lock: a duplicate, so
    /// that it is still this socket when it is shut down.
    void WatchSocket(int socket)
    {
        const int duplicate = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
        if (duplicate < 0)
            return;
        const std::scoped_lock lock(m_socketsMutex);
        m_sockets.push_back(duplicate);
    }

    const QDeadlineTimer m_deadline;
    const WfsGateway::HasAskerGone m_hasAskerGone;
    std::atomic<bool> m_isGone = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_isDone = false;
    httplib::Client* m_client = nullptr;
    /// Never held while waiting for the library, whose lock is held while the sockets are made.
    std::mutex m_socketsMutex;
    std::vector<int> m_sockets;
    std::thread m_thread;
};

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool IsWebAddress(const QUrl& url)
{
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

QUrl RequireWebAddress(const QUrl& url)
{
    if (!IsWebAddress(url))
        throw Refusal(Refusal::Malformed, "A WFS address must begin with http:// or https://.");
    return url;
}

/// Holds room in the answers' budget for an answer that grows to `bytes` of the service's text: the text, and
/// the answer written from it beside it. Gives false, with the refusal, when there is none.
bool HoldsRoomFor(qsizetype bytes, std::exception_ptr& refusal)
{
    constexpr qint64 Step = 1 << 20;
    try {
        HoldAnswerMemory(2 * (bytes / Step + 1) * Step);
        return true;
    } catch (const Refusal&) {
        refusal = std::current_exception();
        return false;
    }
}

QByteArray Fetch(const QString& address, const Parameters& parameters, int timeoutSeconds,
                 const WfsGateway::HasAskerGone& hasAskerGone)
{
    QUrl url = RequireWebAddress(QUrl(address.trimmed()));
    const QByteArray path = url.path().isEmpty() ? "/" : url.path(QUrl::FullyEncoded).toLatin1();
    QByteArray target = path + '?' + QueryOf(url, parameters);

    CallWatch watch(std::chrono::seconds{timeoutSeconds}, hasAskerGone);
    const auto origin = QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment;
    for (int redirects = 0;; ++redirects) {
        httplib::Client client(url.toEncoded(origin).toStdString());
        client.set_url_encode(false);
        client.set_connection_timeout(watch.TimeLeft());
        client.set_read_timeout(watch.TimeLeft());
        client.set_write_timeout(watch.TimeLeft());
        watch.Watch(&client);
        QByteArray body;
        std::exception_ptr refusal;
        const auto answer = client.Get(target.toStdString(), {{"User-Agent", "VelantoConnect-LocalServer"}},
                                       [&](const char* data, std::size_t size) {
                                           body.append(data, static_cast<qsizetype>(size));
                                           return HoldsRoomFor(body.size(), refusal)
                                                  && body.size() <= MaxAnswerBytes && !watch.IsOver();
                                       });
        watch.Watch(nullptr);
        if (refusal)
            std::rethrow_exception(refusal);
        if (body.size() > MaxAnswerBytes)
            FailBecause("its answer is too large.");
        if (watch.HasAskerGone())
            FailBecause("the request was given up.");
        if (!answer || watch.IsOver())
            FailBecause(watch.IsOver() ? "it did not answer in time." : "it could not be reached.");
        if (IsRedirect(answer->status) && answer->has_header("Location")) {
            if (redirects == MaxRedirects)
                FailBecause(QString("it redirected the request more than %1 times.").arg(MaxRedirects));
            url = url.resolved(QUrl(QString::fromStdString(answer->get_header_value("Location"))));
            // The asker gave a web address; where the service sends the call on is the service's doing.
            if (!IsWebAddress(url))
                FailBecause(
                    "it sent the request on to an address that does not begin with http:// or https://.");
            target = (url.path().isEmpty() ? "/" : url.path(QUrl::FullyEncoded).toLatin1())
                     + (url.hasQuery() ? '?' + url.query(QUrl::FullyEncoded).toLatin1() : QByteArray());
            continue;
        }
        if (answer->status != 200 && !body.contains("ExceptionReport"))
            FailBecause(QString("it answered with status %1.").arg(answer->status));
        return body;
    }
}

/// The answer travels on inside JSON, so it must be UTF-8 and must not claim to be anything else.
QByteArray AsUtf8(const QByteArray& xml)
{
    static const QRegularExpression declaration(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([\w-]+)["'][^>]*>)");
    const auto match = declaration.match(QString::fromLatin1(xml.left(MaxDeclarationBytes)));
    if (!match.hasMatch() || match.captured(1).compare("UTF-8", Qt::CaseInsensitive) == 0)
        return QString::fromUtf8(xml).toUtf8();

    QStringDecoder decoder(match.captured(1).toLatin1().constData());
    const QByteArray content = xml.sliced(match.capturedEnd());
    return (decoder.isValid() ? QString(decoder(content)) : QString::fromLatin1(content)).toUtf8();
}

/// Services report most errors with status 200.
void RejectErrorDocument(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name().compare(u"html", Qt::CaseInsensitive) == 0)
        FailBecause("its answer is not a WFS document.");
    if (reader.name().endsWith(u"ExceptionReport"))
        FailBecause(reader.readElementText(QXmlStreamReader::IncludeChildElements)
                        .simplified()
                        .left(MaxQuotedErrorLength));
}

QByteArray Ask(const DataServer_Wfs& service, const QString& operation, Parameters parameters,
               int timeoutSeconds, const WfsGateway::HasAskerGone& hasAskerGone)
{
    parameters.insert(parameters.begin(),
                      {{"service", "WFS"}, {"version", service.Version}, {"request", operation}});
    const QByteArray xml = AsUtf8(Fetch(service.Url, parameters, timeoutSeconds, hasAskerGone));
    RejectErrorDocument(xml);
    return xml;
}

QString ChildText(pugi::xml_node parent, const QString& localName)
{
    const pugi::xml_node child = parent.find_child(
        [&](pugi::xml_node node) { return QString::fromUtf8(node.name()).section(':', -1) == localName; });
    return QString::fromUtf8(child.text().get()).trimmed();
}

QString BoxText(const WfsBoundingBox& box)
{
    const QStringList edges{box.MinX, box.MinY, box.MaxX, box.MaxY};
    return edges.contains(QString()) ? QString() : edges.join(',') + ',' + CoordinateSystem;
}

} // namespace

GetFeatureListResponse WfsGateway::Answer(const DataServer_Wfs_GetFeatureList& request) const
{
    const QByteArray xml = Ask(request, "GetCapabilities", {}, m_timeoutSeconds, m_hasAskerGone);
    pugi::xml_document document;
    if (!document.load_buffer(xml.constData(), xml.size())
        || !QByteArray(document.document_element().name()).endsWith("WFS_Capabilities"))
        FailBecause("its answer is not a list of feature types.");

    GetFeatureListResponse response;
    for (const pugi::xpath_node& found : document.select_nodes("//*[local-name()='FeatureType']")) {
        const QString name = ChildText(found.node(), "Name");
        const QString title = ChildText(found.node(), "Title");
        response.FeatureTypes.push_back(
            {name, title.isEmpty() ? name : title, ChildText(found.node(), "SRS")});
    }
    return response;
}

GetFeatureResponse WfsGateway::Answer(const DWfsRequest_GetFeature& request) const
{
    const Parameters parameters{
        {"typeName", request.TypeName},
        {"outputFormat", request.OutputFormat},
        {"srsName", CoordinateSystem},
        {"maxFeatures", request.Count > 0 ? QString::number(request.Count) : QString()},
        {"featureId", request.FeatureId},
        {"sortBy", request.SortBy},
        {"propertyName", request.PropertyName},
        {"bbox", BoxText(request.BoundingBox)},
        {"cql_filter", request.Filter},
    };
    return {.Content = Ask(request, "GetFeature", parameters, m_timeoutSeconds, m_hasAskerGone)};
}

} // namespace Dravik::VelantoConnect
