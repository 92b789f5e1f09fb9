#pragma once

#include "geodata/readers/Xml.h"
#include "model/messages/WfsMessages.h"
#include "platform/loop/Task.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// One feature of a WFS answer: a KML placemark or a GML feature member.
class WfsFeature
{
public:
    explicit WfsFeature(pugi::xml_node element)
        : Element(element)
    {}

    /// KML's extended data; a GML feature has none.
    std::vector<WfsSimpleData> Attributes() const;
    std::optional<QString> Attribute(const QString& name) const;
    /// The value that `binding` names, or the feature's own name when that gives no text.
    QString MarkerName(const WfsAttributeAdaptor* binding) const;

    pugi::xml_node Element;
};

/// What a service answered to a request for features.
struct WfsAnswer
{
    /// Null when the request failed or the answer is not XML.
    XmlDocument Document;
    std::vector<WfsFeature> Features;
    /// Why there is no document.
    QString Message;
};

/// Asks the service through the data server. A failure is logged.
Task<WfsAnswer> GetFeatures(DWfsRequest_GetFeature request);

} // namespace Dravik::VelantoConnect
