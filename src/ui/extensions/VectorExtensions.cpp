/*
 * Turns points into text and marker groups and measures lines, all without shared state. The list
 * form of GetAsString builds on the single one, so (1, 2) and (3, 4) become "1,2 3,4".
 */
#include "ui/extensions/VectorExtensions.h"

#include "model/tree/MapMarkerData.h"

#include <QLocale>

namespace Dravik::VelantoConnect {

QString VectorExtensions::GetAsString(Vector2 point)
{
    const auto text = [](double value) {
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    };
    return text(point.x) + ',' + text(point.y);
}

QString VectorExtensions::GetAsString(std::span<const Vector2> points)
{
    QStringList pairs;
    for (const Vector2 point : points)
        pairs << GetAsString(point);
    return pairs.join(' ');
}

MarkerPtr VectorExtensions::ToMarkerGroup(std::vector<Vector2> points)
{
    auto marker = std::make_shared<MapMarkerData>();
    marker->Coordinates = std::move(points);
    marker->IsGroupMarker = true;
    marker->IconData = {IconCategory::Markers};
    marker->Color = Color::White();
    return marker;
}

float VectorExtensions::TotalLength(std::span<const Vector3> line)
{
    constexpr float Scale = 0.02f;
    float length = 0;
    // Starts at the second point, so an empty line or a single point has length 0. From (0, 0) to
    // (30, 40) is 50, which gives 1 after scaling.
    for (std::size_t i = 1; i < line.size(); ++i)
        length += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    return length * Scale;
}

} // namespace Dravik::VelantoConnect
