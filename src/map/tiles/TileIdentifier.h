#pragma once

#include "map/camera/GroundBounds.h"
#include "map/tiles/TileProviderBase.h"

#include <QPoint>

#include <unordered_set>

namespace Dravik::VelantoConnect {

/// One tile of one base map.
struct TileIdentifier
{
    int ZoomLevel = 1;
    /// Columns east and rows north of the map's centre; the tile spans [x, x + 1] by [y - 1, y] tile sizes.
    QPoint Coordinates;
    /// The provider's id.
    int MapType = -1;

    /// The width of a level's tiles in map units.
    static double SizeAt(int zoomLevel) { return std::ldexp(1.0, 17 - zoomLevel); }
    /// The tiles between the map's centre and its edge.
    static int ExtentAt(int zoomLevel) { return 1 << (zoomLevel - 1); }

    /// The column and row as the services count them, from the north-west corner.
    int GetTileX() const { return Coordinates.x() + ExtentAt(ZoomLevel); }
    int GetTileY() const { return ExtentAt(ZoomLevel) - Coordinates.y(); }
    GroundBounds Bounds() const;

    QString GetFolderPath() const;
    QString GetFilePath() const;
    /// Loads the tile and keeps it in the cache. Gives nothing when that fails.
    Task<std::optional<TilePicture>> GetTileTexture2D() const;

    friend bool operator==(const TileIdentifier&, const TileIdentifier&) = default;

    struct Hash
    {
        std::size_t operator()(const TileIdentifier& tile) const
        {
            return qHashMulti(0, tile.ZoomLevel, tile.Coordinates, tile.MapType);
        }
    };
};

using TileSet = std::unordered_set<TileIdentifier, TileIdentifier::Hash>;

} // namespace Dravik::VelantoConnect
