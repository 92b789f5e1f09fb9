/*
 * Fetches a WFS answer, parses it and wraps each feature element for reading its attributes and
 * name. Features are light handles into the parsed document, so they may be used only while the
 * answer's Document lives.
 */
#include "geodata/wfs/WfsAnswer.h"

#include "platform/system/Log.h"
#include "server/data/DataServer.h"

namespace Dravik::VelantoConnect {

std::vector<WfsSimpleData> WfsFeature::Attributes() const
{
    std::vector<WfsSimpleData> attributes;
    // Children may also be text or comments, which the type check skips.
    for (const pugi::xml_node data : Xml::FirstDescendant(Element, {"SchemaData"})) {
        if (data.type() == pugi::node_element)
            attributes.push_back({data.attribute("name").value(), Xml::Text(data)});
    }
    return attributes;
}

std::optional<QString> WfsFeature::Attribute(const QString& name) const
{
    const pugi::xml_node data =
        Xml::FirstDescendant(Element, {"SchemaData"}).find_child_by_attribute("name", qUtf8Printable(name));
    // An attribute that is present but empty gives an empty text, not nullopt; callers tell the
    // two apart.
    return data ? std::optional(Xml::Text(data)) : std::nullopt;
}

QString WfsFeature::MarkerName(const WfsAttributeAdaptor* binding) const
{
    const QString bound = binding ? Attribute(binding->WfsAttributeName).value_or(QString()) : QString();
    return bound.isEmpty() ? Xml::Text(Xml::FirstDescendant(Element, {"Name"})) : bound;
}

Task<WfsAnswer> GetFeatures(DWfsRequest_GetFeature request)
{
    const auto reply = co_await Process(request);
    // Message starts as the server's and is handed to the parser, so either kind of failure can
    // explain itself.
    WfsAnswer answer{.Message = reply.Message};
    if (reply)
        answer.Document = Xml::Parse(reply->Content, &answer.Message);
    // Covers both a failed request and content that does not parse.
    if (!answer.Document) {
        Log::Error("GetFeature Failed for Service: " + request.Url + "    FeatureType: " + request.TypeName);
        co_return answer;
    }
    for (const pugi::xml_node element : Xml::Descendants(*answer.Document, {"Placemark", "featureMember"}))
        answer.Features.emplace_back(element);
    co_return answer;
}

} // namespace Dravik::VelantoConnect
