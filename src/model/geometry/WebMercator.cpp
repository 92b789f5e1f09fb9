/*
 * Turns a tile's column, row and zoom level into its edges in degrees by undoing the spherical
 * Mercator projection.
 */
#include "model/geometry/WebMercator.h"

#include "platform/math/Vector.h"

#include <numbers>

namespace Dravik::VelantoConnect {

namespace {

/// The longitude and latitude of a tile's north-west corner.
Vector2 Corner(int column, int row, int zoom)
{
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float degreesPerRadian = 57.295776f;

    const float resolution = std::ldexp(WebMercator::InitialResolution, -zoom);
    const auto degrees = [resolution](int index) {
        // Index 0 lands on -180 degrees. At zoom 1, index 1 gives 256 * 78271.515625 - 20037508 =
        // 0.
        const float metres =
            static_cast<float>(index) * WebMercator::TileSize * resolution - WebMercator::OriginShift;
        return metres / WebMercator::OriginShift * 180;
    };
    // Rows count southwards, so the sign is flipped to make row 0 the northernmost latitude.
    return {degrees(column), (2 * std::atan(std::exp(-degrees(row) * pi / 180)) - pi / 2) * degreesPerRadian};
}

} // namespace

TileBounds WebMercator::TileLatLonBounds(Tile tile, int zoom)
{
    const Vector2 northWest = Corner(tile.x, tile.y, zoom);
    // The north-west corner of the diagonal neighbour is this tile's south-east corner.
    const Vector2 southEast = Corner(tile.x + 1, tile.y + 1, zoom);
    return {northWest.x, northWest.y, southEast.x, southEast.y};
}

} // namespace Dravik::VelantoConnect
