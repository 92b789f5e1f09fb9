/*
 * Fills in the ground position of each reference in place, using a Mercator projection, and logs
 * it.
 */
#include "model/geometry/GPS_Converter.h"

#include "model/geometry/WebMercator.h"
#include "platform/system/Log.h"

#include <numbers>

namespace Dravik::VelantoConnect {

void GPS_Converter::Place(std::vector<GPS_Referans>& references)
{
    constexpr double radiansPerDegree = std::numbers::pi_v<float> / 180.0;
    // The minus sign turns both axes round, so eastern longitudes get a negative x and northern
    // latitudes a negative z, unlike in GPSCalculator.
    constexpr double unitsPerRadian = -WebMercator::EarthRadius * 0.01;

    for (GPS_Referans& reference : references) {
        const auto latitude = static_cast<float>(reference.latitude * radiansPerDegree);
        const double x = unitsPerRadian * reference.longitude * radiansPerDegree;
        // This is 0 at the equator and grows without bound towards the poles.
        const double z = unitsPerRadian * std::log((1 + std::sin(latitude)) / std::cos(latitude));
        reference.Position = static_cast<Vector3>(Vector3d{x, 0, z});
        Log::Info(reference.Name + QString("  (%1, 0.0, %2)").arg(x, 0, 'f', 1).arg(z, 0, 'f', 1));
    }
}

} // namespace Dravik::VelantoConnect
