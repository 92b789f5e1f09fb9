/*
 * Describes each supported format as data, so that code which works from a config can find
 * features, names and coordinates without knowing the format. The factories fill the fields by
 * position, so a change to the field order must be carried into all three.
 */
#pragma once

#include "geodata/readers/Xml.h"
#include "geodata/records/ImportPreset.h"

#include <vector>

namespace Dravik::VelantoConnect {

/// Where a format keeps its features, their names and their coordinates.
struct MapDataParseConfig
{
    VelantoConnect::ImportFormat ImportFormat{};
    NodeIdentifier PlacemarkPath;
    // The tags within one entry are alternatives, such as posList for many positions and pos for
    // one. Rings of holes have tags of their own in KML and GML, which are not listed.
    std::vector<NodeIdentifier> GeometryPath;
    NodeIdentifier NamePath;
    /// Positions give the latitude first.
    bool SwapCoords = false;
    VelantoConnect::ImportPreset ImportPreset;

    static MapDataParseConfig Kml(const VelantoConnect::ImportPreset& preset = {})
    {
        return {ImportFormat::KML, {"Placemark"}, {{"outerBoundaryIs"}, {"coordinates"}},
                {"name"},          false,         preset};
    }

    static MapDataParseConfig Gml(const VelantoConnect::ImportPreset& preset = {})
    {
        return {ImportFormat::GML,
                {"member", "featureMember"},
                {{"exterior"}, {"posList", "pos"}},
                {"name"},
                true,
                preset};
    }

    static MapDataParseConfig GeoJson(const VelantoConnect::ImportPreset& preset = {})
    {
        return {ImportFormat::GEOJSON, {"Feature"}, {{"geometry"}, {"coordinates"}}, {"name"}, false, preset};
    }
};

} // namespace Dravik::VelantoConnect
