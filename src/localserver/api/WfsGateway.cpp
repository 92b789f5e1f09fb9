#include "localserver/api/WfsGateway.h"

#include "localserver/Refusal.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>

#include <httplib.h>
#include <pugixml.hpp>

namespace Dravik::VelantoConnect {

namespace {

using Parameters = std::vector<std::pair<QByteArray, QString>>;

constexpr qsizetype MaxAnswerBytes = 128 << 20;
constexpr qsizetype MaxDeclarationBytes = 200;
constexpr qsizetype MaxQuotedErrorLength = 300;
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

QByteArray Fetch(const QString& address, const Parameters& parameters, int timeoutSeconds)
{
    const QUrl url(address.trimmed());
    if ((url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty())
        throw Refusal(Refusal::Malformed, "A WFS address must begin with http:// or https://.");

    const auto origin = QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment;
    httplib::Client client(url.toEncoded(origin).toStdString());
    client.set_url_encode(false);
    client.set_follow_location(true);
    client.set_connection_timeout(timeoutSeconds);
    client.set_read_timeout(timeoutSeconds);

    const QByteArray path = url.path().isEmpty() ? "/" : url.path(QUrl::FullyEncoded).toLatin1();
    const QDeadlineTimer deadline(std::chrono::seconds{timeoutSeconds});
    QByteArray body;
    const auto answer =
        client.Get((path + '?' + QueryOf(url, parameters)).toStdString(),
                   {{"User-Agent", "VelantoConnect-LocalServer"}}, [&](const char* data, std::size_t size) {
                       body.append(data, static_cast<qsizetype>(size));
                       return body.size() <= MaxAnswerBytes && !deadline.hasExpired();
                   });
    if (body.size() > MaxAnswerBytes)
        FailBecause("its answer is too large.");
    if (!answer)
        FailBecause(deadline.hasExpired() ? "it did not answer in time." : "it could not be reached.");
    if (answer->status != 200 && !body.contains("ExceptionReport"))
        FailBecause(QString("it answered with status %1.").arg(answer->status));
    return body;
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
               int timeoutSeconds)
{
    parameters.insert(parameters.begin(),
                      {{"service", "WFS"}, {"version", service.Version}, {"request", operation}});
    const QByteArray xml = AsUtf8(Fetch(service.Url, parameters, timeoutSeconds));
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
    const QByteArray xml = Ask(request, "GetCapabilities", {}, m_timeoutSeconds);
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
    return {.Content = Ask(request, "GetFeature", parameters, m_timeoutSeconds)};
}

} // namespace Dravik::VelantoConnect
