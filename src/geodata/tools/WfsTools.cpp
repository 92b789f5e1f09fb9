/*
 * Turns features of a WFS answer into named geometries, and converts between the texts of a
 * service and typed values. Geometry reading first picks the coordinate elements that describe the
 * shape, then parses each one, and drops those that are empty or outside the optional polygon. The
 * date and number parsers also decide which kind of filter an attribute gets.
 */
#include "geodata/tools/WfsTools.h"

#include "geodata/readers/Coordinates.h"
#include "geodata/tools/Duplicates.h"
#include "geodata/tools/PolygonFilters.h"
#include "model/geometry/GPSCalculator.h"
#include "platform/system/Log.h"

#include <QRegularExpression>

namespace Dravik::VelantoConnect::DTools {

namespace {

bool IsInBoundingBox(pugi::xml_node element, pugi::xml_node placemark)
{
    // The element must lie below the placemark, since the climb ends only there or at a bounding
    // box.
    for (; element != placemark; element = element.parent()) {
        if (Xml::LocalName(element) == "boundedBy")
            return true;
    }
    return false;
}

std::vector<pugi::xml_node> CoordinateElements(pugi::xml_node placemark)
{
    // If there is any outer boundary, only coordinates below one are taken, which leaves out the
    // holes of a polygon. Points and lines have none, so the whole placemark is searched for them.
    std::vector<pugi::xml_node> holders = Xml::Descendants(placemark, {"outerBoundaryIs"});
    if (holders.empty())
        holders.push_back(placemark);

    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node holder : holders)
        std::ranges::copy(Xml::Descendants(holder, {"coordinates"}), std::back_inserter(elements));
    std::erase_if(elements,
                  [placemark](pugi::xml_node element) { return IsInBoundingBox(element, placemark); });
    return elements;
}

} // namespace

std::vector<DGeometry> ReadGeometries(pugi::xml_node placemark, const QString& name,
                                      const std::vector<Vector2>* filterPolygon)
{
    const std::vector<pugi::xml_node> elements = CoordinateElements(placemark);
    if (elements.empty())
        Log::Warning("İçerisinde koordinat listesi bulunamadığı için Placemark eklenemedi.");

    std::vector<DGeometry> geometries;
    for (const pugi::xml_node element : elements) {
        DGeometry geometry{name, ReadServicePoints(Xml::Utf8Text(element))};
        // The empty case comes first, so the polygon test never asks a geometry without points for
        // its origin.
        if (geometry.Points.empty())
            Log::Warning("Koordinatları boş olduğu için Placemark içindeki 1 çizim yapılamadı.");
        else if (!filterPolygon || IsGeomInPolygon(*filterPolygon, geometry))
            geometries.push_back(std::move(geometry));
    }
    return geometries;
}

std::vector<DGeometry> GenerateNamedMarkersForPlacemark(pugi::xml_node placemark, const QString& name,
                                                        const std::vector<Vector2>* filterPolygon)
{
    std::vector<DGeometry> geometries = ReadGeometries(placemark, name, filterPolygon);
    RemoveNamedMarkerDuplices(geometries);
    return geometries;
}

WfsBoundingBox ConvertPolygonToBBOX(const std::vector<Vector2>& polygon)
{
    // Each search returns a whole point, of which only the compared coordinate is used: (0,0),
    // (4,1), (2,5) give x from 0 to 4 and y from 0 to 5. Find_LatLng takes y before x.
    const auto [west, east] = std::ranges::minmax(polygon, {}, &Vector2::x);
    const auto [south, north] = std::ranges::minmax(polygon, {}, &Vector2::y);
    const Vector2 lowest = GPSCalculator::Find_LatLng(south.y, west.x);
    const Vector2 highest = GPSCalculator::Find_LatLng(north.y, east.x);

    const auto text = [](float degrees) { return QString::number(degrees, 'G', 7); };
    return {.MinX = text(lowest.x), .MaxX = text(highest.x), .MinY = text(lowest.y), .MaxY = text(highest.y)};
}

std::optional<QDateTime> ParseIsoDate(const QString& text)
{
    // The zone is matched but not captured: "2021-03-04T05:06+03:00" becomes 05:06 UTC, without a
    // shift. The hyphens are required, so "20210304" is no date.
    static const QRegularExpression pattern(
        R"(^(\d{4}-\d\d-\d\d)(?:[T ](\d\d:\d\d(?::\d\d(?:\.\d+)?)?))?(?:Z|[+-]\d\d(?::?\d\d)?)?$)");
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    const QTime time = match.hasCaptured(2) ? QTime::fromString(match.captured(2), Qt::ISODate) : QTime(0, 0);
    // The pattern checks only the shape. "2021-02-30" or an hour of 25 is turned away here, as is
    // a text that did not match, whose date is invalid.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

std::optional<double> ParseGroupedNumber(QString text)
{
    // "1,234.5" is read as 1234.5, but a decimal comma is lost too: "1,5" is read as 15.
    return ReadNumber(text.remove(',').toStdString());
}

FilterPtr GetWfsFilterAdaptorByValue(const QString& value)
{
    // The one sample decides for the whole attribute; text is the fallback when neither parser
    // accepts it.
    if (ParseIsoDate(value))
        return std::make_shared<DateFilter>();
    if (ParseGroupedNumber(value))
        return std::make_shared<NumberFilter>();
    return std::make_shared<TextFilter>();
}

QStringList GenerateSimpleDataValues(pugi::xml_node element, const QString& attributeName)
{
    QStringList values;
    for (const pugi::xml_node data : Xml::Descendants(element, {"SimpleData"})) {
        // Comparing with a QString compares the characters, not the pointers. Elements without a
        // name are passed over.
        if (const pugi::xml_attribute name = data.attribute("name"); name && name.value() == attributeName)
            values.append(Xml::Text(data));
    }
    return values;
}

} // namespace Dravik::VelantoConnect::DTools
