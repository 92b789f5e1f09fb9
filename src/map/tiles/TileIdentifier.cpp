/*
 * Turns a tile's place on the map into its ground square, its cache paths and its picture. The
 * paths and the picture come from the same provider lookup, so an unknown map type leads all three
 * to the same fallback.
 */
#include "map/tiles/TileIdentifier.h"

#include "core/config/InitConfig.h"
#include "map/tiles/MapsConfig.h"

namespace Dravik::VelantoConnect {

GroundBounds TileIdentifier::Bounds() const
{
    const double size = SizeAt(ZoomLevel);
    // At level 1 a tile is 65536 units wide, so coordinates (0, 0) span 0 to 65536 east and -65536
    // to 0 north.
    const Vector2d southWest{Coordinates.x() * size, (Coordinates.y() - 1) * size};
    return {southWest, southWest + Vector2d{size, size}};
}

QString TileIdentifier::GetFolderPath() const
{
    return MapsConfig::GetCustomTileProvider(MapType).GetCacheFolder(InitConfig::Get().TileResolution,
                                                                     ZoomLevel, GetTileX());
}

QString TileIdentifier::GetFilePath() const
{
    return MapsConfig::GetCustomTileProvider(MapType).GetCacheFile(InitConfig::Get().TileResolution,
                                                                   ZoomLevel, GetTileX(), GetTileY());
}

Task<std::optional<TilePicture>> TileIdentifier::GetTileTexture2D() const
{
    return MapsConfig::GetCustomTileProvider(MapType).GetTileTexture2D(
        InitConfig::Get().TileResolution, ZoomLevel, GetTileX(), GetTileY(), true);
}

} // namespace Dravik::VelantoConnect
