#pragma once

#include "platform/math/Vector.h"

namespace Dravik::VelantoConnect {

/// In degrees.
struct GPS_Coordinate
{
    double latitude = 0;
    double longitude = 0;
};

/// Converts between degrees and map units: a Web Mercator square centred on the origin, x to the east and y
/// to the north, in which one unit is the width of a tile of zoom level 17.
class GPSCalculator
{
public:
    static constexpr double map_size = 131072;

    /// Not finite at the poles.
    static Vector2 Find_Meters(GPS_Coordinate coordinate);
    /// Takes north before east, and gives (longitude, latitude).
    static Vector2 Find_LatLng(double yLat, double xLon);
};

} // namespace Dravik::VelantoConnect
