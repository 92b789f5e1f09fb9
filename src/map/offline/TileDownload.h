#pragma once

#include "map/tiles/TileIdentifier.h"

#include <vector>

namespace Dravik::VelantoConnect {

/// Fetches the tiles that the cache lacks, at most `limit` at a time, counting each as a step of the
/// progress overlay. After a pass in which some failed, the user is asked whether to try those again. True
/// when every tile is in the cache.
Task<bool> CacheZoomTiles(std::vector<TileIdentifier> tiles, int limit);

/// The limit of the pass that follows one with failures.
int RetryLimit(int limit);
/// Names the base map with the most failures; of equal ones, that which failed first.
QString RetryQuestion(const std::vector<TileIdentifier>& skippedTiles);

} // namespace Dravik::VelantoConnect
