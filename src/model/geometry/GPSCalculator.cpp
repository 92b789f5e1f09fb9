/*
 * Projects degrees to map units in mixed precision, and back in double until the final result.
 */
#include "model/geometry/GPSCalculator.h"

#include <numbers>

namespace Dravik::VelantoConnect {

// Stored coordinates are compared exactly, so each rounding to single precision here is part of the format.
Vector2 GPSCalculator::Find_Meters(GPS_Coordinate coordinate)
{
    constexpr float halfSize = map_size / 2;
    constexpr double pi = std::numbers::pi_v<float>;

    // The sum is rounded before the half size is taken off; for eastern longitudes that means
    // steps of 1/128 unit. Longitude 90 gives 98304 - 65536 = 32768.
    const float x = static_cast<float>((coordinate.longitude + 180) * (map_size / 360)) - halfSize;
    const auto angle = static_cast<float>(coordinate.latitude * pi / 180 * 0.5 + pi / 4);
    const float stretched = std::log(std::tan(angle));
    const auto fromTop = static_cast<float>(halfSize - stretched * map_size / (2 * pi));
    // The half size cancels in algebra but not in rounding, so simplifying this would change
    // stored values.
    return {x, halfSize - fromTop};
}

Vector2 GPSCalculator::Find_LatLng(double yLat, double xLon)
{
    using std::numbers::pi;

    const double longitude = xLon * 360 / map_size;
    const double latitude = (std::atan(std::exp(yLat * 2 * pi / map_size)) - pi / 4) * 2 * 180 / pi;
    return {static_cast<float>(longitude), static_cast<float>(latitude)};
}

} // namespace Dravik::VelantoConnect
