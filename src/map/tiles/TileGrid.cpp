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

std::pair<double, double> DistancesOf(int zoomLevel)
{
    // The level is rounded to the nearest, so each reaches half a level either way.
    const double level = Static::IsMobile ? ratiosMobile : ratios;
    const double nearest = zoomLevel >= max_zoom_level ? 0 : std::exp2(level - zoomLevel - 0.5);
    const double farthest =
        zoomLevel <= min_zoom_level ? GroundBounds::Infinity : std::exp2(level - zoomLevel + 0.5);
    return {nearest, farthest};
}

QRect TileRange(const GroundBounds& ground, int zoomLevel)
{
    const double size = TileIdentifier::SizeAt(zoomLevel);
    const double extent = TileIdentifier::ExtentAt(zoomLevel);
    const GroundBounds grid = GroundBounds{{std::floor(ground.Min.x / size), std::floor(ground.Min.y / size)},
                                           {std::ceil(ground.Max.x / size), std::ceil(ground.Max.y / size)}}
                                  .Intersected({{-extent, 1 - extent}, {extent - 1, extent}});
    if (grid.IsEmpty())
        return {};
    return QRect(QPoint(int(grid.Min.x), int(grid.Min.y)), QPoint(int(grid.Max.x), int(grid.Max.y)));
}

std::vector<TileIdentifier> TilesInView(const MapCamera& camera, int zoomLevel, int mapType)
{
    const QRect range = TileRange(camera.Footprint().Bounds, zoomLevel);
    std::vector<TileIdentifier> tiles;
    for (int x = range.left(); x <= range.right(); ++x) {
        for (int y = range.top(); y <= range.bottom(); ++y)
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
