#pragma once

namespace Dravik::VelantoConnect {

/// A tile's column and row; row 0 lies at the north edge.
struct Tile
{
    int x = 0;
    int y = 0;
};

/// A tile's edges in degrees: west, north, east, south. So `yMin` is the larger latitude.
struct TileBounds
{
    float xMin = 0;
    float yMin = 0;
    float xMax = 0;
    float yMax = 0;
};

/// Spherical Mercator tiling in metres, for tile services that are asked by bounding box.
class WebMercator
{
public:
    static constexpr int TileSize = 256;
    static constexpr int EarthRadius = 6378137;
    /// Metres per pixel at zoom level 0.
    static constexpr float InitialResolution = 156543.03125f;
    static constexpr float OriginShift = 20037508.0f;

    static TileBounds TileLatLonBounds(Tile tile, int zoom);
};

} // namespace Dravik::VelantoConnect
