/*
 * Holds one table that pairs each importable format with its file extension and answers both
 * lookups from it, path to format and the list of extensions to offer. A new row reaches both at
 * once.
 */
#pragma once

#include "model/sources/ImportEnums.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>

namespace Dravik::VelantoConnect {

struct MapDataFormatDefinition
{
    VelantoConnect::ImportFormat ImportFormat;
    /// In lower case, without the dot.
    const char* FileExtension;
};

inline constexpr std::array<MapDataFormatDefinition, 4> CompatibleFormats{{
    {ImportFormat::KML, "kml"},
    {ImportFormat::KMZ, "kmz"},
    {ImportFormat::GML, "gml"},
    {ImportFormat::GEOJSON, "geojson"},
}};

// The suffix is what follows the last dot, in lower case: "a.b.KML" gives "kml" and is found. A
// path without a suffix, or with an unlisted one, gives NotCompatible.
inline ImportFormat GetImportFormat(const QString& filePath)
{
    const QString extension = QFileInfo(filePath).suffix().toLower();
    const auto found = std::ranges::find_if(
        CompatibleFormats, [&](const auto& format) { return extension == format.FileExtension; });
    return found == CompatibleFormats.end() ? ImportFormat::NotCompatible : found->ImportFormat;
}

inline QStringList GetCompatibleFileExtensions()
{
    QStringList extensions;
    for (const MapDataFormatDefinition& format : CompatibleFormats)
        extensions.append(format.FileExtension);
    return extensions;
}

} // namespace Dravik::VelantoConnect
