#pragma once

#include "model/Forward.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <vector>

namespace Dravik::VelantoConnect {

enum class MapElementType {
    /// The card, badge or pin of a point marker.
    Point,
    /// The label of a stop on a path.
    LinePoint,
    /// The card of a fixed point.
    Fixed,
    /// A row of the legend.
    Overlay,
};

/// Describes one element over the presenter's map.
struct MapElementData
{
    MapElementData() = default;
    MapElementData(MarkerPtr marker, QString title, MapElementType type, VelantoConnect::Color color,
                   bool zoomDependent)
        : Color(color)
        , MapMarkerData(std::move(marker))
        , Title(std::move(title))
        , Type(type)
        , ZoomDependent(zoomDependent)
    {}
    MapElementData(QString title, std::vector<Vector2> positions, VelantoConnect::Color color)
        : Color(color)
        , Positions(std::move(positions))
        , Title(std::move(title))
        , Type(MapElementType::Overlay)
    {}

    VelantoConnect::Color Color;
    /// Null for a frame around `Positions`.
    MarkerPtr MapMarkerData;
    /// A stop's picture.
    DFilePtr MediaIcon;
    std::vector<Vector2> Positions;
    QString Title;
    MapElementType Type = MapElementType::Point;
    bool ZoomDependent = false;
};

} // namespace Dravik::VelantoConnect
