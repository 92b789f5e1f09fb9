#include "Benchmark.h"

#include "core/config/InitConfig.h"
#include "core/files/PathOf.h"
#include "core/settings/UserSettings.h"
#include "core/state/Static.h"
#include "map/offline/TileDownload.h"
#include "map/tiles/MapsConfig.h"
#include "support/map/FakeTileServer.h"

#include <QElapsedTimer>

#include <stdexcept>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

/// As many as the map of one presentation needs.
constexpr int TileCount = 316;
constexpr int TilesInARow = 18;
constexpr int AnswerMilliseconds = 250;

/// Real time, in milliseconds, to fetch the tiles of one level into the cache at the user's choice. Each
/// run takes a level of its own, so that none finds its tiles cached already.
double CachingMilliseconds(ParallelDownloadLimit choice, int zoom)
{
    std::vector<TileIdentifier> tiles;
    const int provider = MapsConfig::GetDefaultTileProvider().Id;
    for (int index = 0; index < TileCount; ++index)
        tiles.push_back({zoom, {index % TilesInARow, 1 + index / TilesInARow}, provider});
    UserSettings::SetParallelDownloadLimit(choice);

    QElapsedTimer clock;
    clock.start();
    if (!RunTask(CacheZoomTiles(std::move(tiles), InitConfig::ParallelDownloadLimit()), 120))
        throw std::runtime_error("Not every tile was cached.");
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

/// Against a tile server that answers each tile after a quarter of a second, the time is the time spent
/// waiting: the higher choice must keep proportionally more requests open.
TEST(TileCachingBenchmark, CachingAtTheHighLimitAgainstTheLowOne)
{
    PathOf::Initialize(TempFolder());
    PathOf::CreatePaths();
    ASSERT_TRUE(PathOf::Maps.startsWith(TempFolder()));
    Static::IsMobile = false;
    FakeTileServer server;
    server.SetHandler([](const ReceivedRequest& request) {
        FakeAnswer answer = FakeTileServer::Tile(request);
        answer.DelayMilliseconds = AnswerMilliseconds;
        return answer;
    });

    const double low = CachingMilliseconds(ParallelDownloadLimit::LOW, 10);
    const double high = CachingMilliseconds(ParallelDownloadLimit::HIGH, 11);
    ASSERT_EQ(server.Requests().size(), 2u * TileCount);
    Benchmark::Report({"tile-caching-high-vs-low", high, low, 0.5});
}

} // namespace Dravik::VelantoConnect
