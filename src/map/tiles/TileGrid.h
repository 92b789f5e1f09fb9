#pragma once

#include "map/camera/MapCamera.h"
#include "map/tiles/TileIdentifier.h"

#include <QRect>

#include <vector>

/// Which tiles a camera calls for. The streamer and the offline scan must agree on this.
namespace Dravik::VelantoConnect::TileGrid {

inline constexpr int min_zoom_level = 1;
inline constexpr int max_zoom_level = 18;

/// The zoom level for a camera at that distance from the ground. It does not depend on the window, so tiles
/// cached in one window serve in another.
int ZoomLevelAt(double distance);
/// The least and the most distance from the ground at which a camera calls for that level, both included.
std::pair<double, double> DistancesOf(int zoomLevel);

/// The columns (x) and rows (y) of a level's tiles that cover the ground, and a margin; empty where the
/// ground lies beyond the map.
QRect TileRange(const GroundBounds& ground, int zoomLevel);

/// The tiles of a level that cover what the camera sees, and a margin, nearest to the camera first.
std::vector<TileIdentifier> TilesInView(const MapCamera& camera, int zoomLevel, int mapType);

/// Replaces `list` by the tiles that a camera needs, and gives their level: -1 for a camera on the ground.
int GetTilesInViewport(const MapCamera& camera, TileSet& list, int mapType);

} // namespace Dravik::VelantoConnect::TileGrid
