#pragma once

#include "geodata/readers/Xml.h"
#include "geodata/records/DGeometry.h"
#include "model/messages/WfsMessages.h"

#include <QDateTime>

#include <optional>

namespace Dravik::VelantoConnect::DTools {

/// The geometries of one feature of a WFS answer, without inner boundaries and bounding boxes.
/// With a `filterPolygon`, only those inside it. Throws `GeodataError` for a malformed coordinate.
std::vector<DGeometry> ReadGeometries(pugi::xml_node placemark, const QString& name,
                                      const std::vector<Vector2>* filterPolygon = nullptr);
/// The same without duplicates.
std::vector<DGeometry> GenerateNamedMarkersForPlacemark(pugi::xml_node placemark, const QString& name,
                                                        const std::vector<Vector2>* filterPolygon = nullptr);

/// In degrees. The polygon must not be empty.
WfsBoundingBox ConvertPolygonToBBOX(const std::vector<Vector2>& polygon);

/// An ISO date or date-time with a four-digit year, so that no number is taken for one. The time is
/// taken as it is written, whatever its zone.
std::optional<QDateTime> ParseIsoDate(const QString& text);

/// A number with "." as its point; commas group its digits.
std::optional<double> ParseGroupedNumber(QString text);

/// A new filter of the kind that suits a sample of an attribute.
FilterPtr GetWfsFilterAdaptorByValue(const QString& value);

QStringList GenerateSimpleDataValues(pugi::xml_node element, const QString& attributeName);

} // namespace Dravik::VelantoConnect::DTools
