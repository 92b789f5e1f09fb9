#include "map/tiles/TileGrid.h"

#include "core/state/Static.h"
#include "platform/system/Log.h"

namespace Dravik::VelantoConnect::TileGrid {

namespace {

/// The zoom curves, as their levels at distance 1; each doubling of the distance takes one off. They show
/// 256-pixel tiles at their own size on a map that is 900 pixels high, or 810 in the mobile edition.
constexpr double ratios = 18.6;
constexpr double ratiosMobile = 18.45;

} // namespace

int ZoomLevelAt(double distance)
{
    const double level = (Static::IsMobile ? ratiosMobile : ratios) - std::log2(distance);
    return int(std::clamp<double>(std::nearbyint(level), min_zoom_level, max_zoom_level));
}

std::vector<TileIdentifier> TilesInView(const MapCamera& camera, int zoomLevel, int mapType)
{
    const GroundBounds view = camera.Footprint().Bounds;
    const double size = TileIdentifier::SizeAt(zoomLevel);
    const double extent = TileIdentifier::ExtentAt(zoomLevel);
    const GroundBounds grid = GroundBounds{{std::floor(view.Min.x / size), std::floor(view.Min.y / size)},
                                           {std::ceil(view.Max.x / size), std::ceil(view.Max.y / size)}}
                                  .Intersected({{-extent, 1 - extent}, {extent - 1, extent}});
    if (grid.IsEmpty())
        return {};

    std::vector<TileIdentifier> tiles;
    for (int x = int(grid.Min.x); x <= grid.Max.x; ++x) {
        for (int y = int(grid.Min.y); y <= grid.Max.y; ++y)
            tiles.push_back({zoomLevel, {x, y}, mapType});
    }
    std::ranges::sort(tiles, {}, [&camera](const TileIdentifier& tile) {
        return (tile.Bounds().Center() - camera.Position).LengthSquared();
    });
    return tiles;
}

int GetTilesInViewport(const MapCamera& camera, TileSet& list, int mapType)
{
    list.clear();
    const double distance = camera.GetDistanceToTarget();
    if (!(distance > 0)) {
        Log::Warning("Unproper camera distance => " + QString::number(distance));
        return -1;
    }

    const int zoomLevel = ZoomLevelAt(distance);
    const auto tiles = TilesInView(camera, zoomLevel, mapType);
    list.insert(tiles.begin(), tiles.end());
    return zoomLevel;
}

} // namespace Dravik::VelantoConnect::TileGrid
