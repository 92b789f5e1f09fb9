#pragma once

#include "model/geometry/GPSCalculator.h"
#include "platform/system/Files.h"
#include "support/TestEnvironment.h"

#include <zip.h>

namespace Dravik::VelantoConnect::Testing {

/// Writes a file into the test's folder and gives its path.
inline QString WriteSample(const QString& name, const QByteArray& content)
{
    const QString path = TempFolder() + '/' + name;
    if (!WriteFileSafely(path, content))
        throw std::runtime_error("A sample file cannot be written.");
    return path;
}

/// Writes a zip archive of these entries, each a name and its content, and gives its path.
inline QString WriteZip(const QString& name, const std::vector<std::pair<QByteArray, QByteArray>>& entries)
{
    const QString path = TempFolder() + '/' + name;
    zip_t* archive = zip_open(qPrintable(path), ZIP_CREATE, nullptr);
    for (const auto& [entry, content] : entries)
        zip_file_add(archive, entry, zip_source_buffer(archive, content.constData(), content.size(), 0), 0);
    zip_close(archive);
    return path;
}

inline QByteArray Placemark(const QByteArray& name, const QByteArray& coordinates)
{
    return "<Placemark><name>" + name + "</name><Point><coordinates>" + coordinates
           + "</coordinates></Point></Placemark>";
}

inline QByteArray Kml(const QByteArray& placemarks)
{
    return R"(<kml xmlns="http://www.opengis.net/kml/2.2"><Document>)" + placemarks + "</Document></kml>";
}

inline Vector2 At(double longitude, double latitude)
{
    return GPSCalculator::Find_Meters({.latitude = latitude, .longitude = longitude});
}

} // namespace Dravik::VelantoConnect::Testing
