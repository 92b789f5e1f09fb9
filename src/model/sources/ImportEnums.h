#pragma once

/// The choices of a geodata import. A `PleaseSelect` value is the dialog's prompt and never reaches an
/// import.
namespace Dravik::VelantoConnect {

enum class ImportFormat { NotCompatible, KML, KMZ, GML, GEOJSON, SHP, XML, JSON };

enum class GeoFilter { PleaseSelectFiles, None, ActivePolygons, SelectedPolygons };

enum class TargetNode {
    PleaseSelectGeoFilter,
    SelectedScene,
    SelectedGroup,
    ActivePresent,
    ForEachSceneInSelectedGroup,
    ForEachSceneInPresent,
};

enum class Structure {
    PleaseSelectTargetNode,
    GeometriesToMarkers,
    FilesToMarkerGroups,
    GeometriesToMarkerGroup,
    GeometriesToScenes,
    GeometriesToGroups,
    FilesToScenes,
    FilesToGroups,
};

enum class ContentFilter { None, ContainsAny, ContainsAll, NotContainsAny, NotContainsAll };

} // namespace Dravik::VelantoConnect
