/*
 * Downloads tiles in passes until the cache has them all or the user gives up. A pass starts
 * downloads frame by frame as slots become free, and gathers the failures through callbacks. These
 * failures are the whole input of the next pass, which runs with a lower limit. Only a success
 * counts as a progress step, so a failed tile keeps its step for the retry.
 */
#include "map/offline/TileDownload.h"

#include "core/text/STR.h"
#include "map/tiles/MapsConfig.h"
#include "platform/net/Http.h"
#include "server/session/ConnectionStatus.h"
#include "ui/dialogs/AwaitedDialogs.h"
#include "ui/progress/DProgress.h"
#include "ui/theme/Markup.h"

#include <QFileInfo>

namespace Dravik::VelantoConnect {

namespace {

constexpr int LeastRetryLimit = 5;

Task<bool> CacheTile(TileIdentifier tile)
{
    // A cached tile succeeds without a request, so an interrupted download can be repeated
    // cheaply.
    const QString cacheFile = tile.GetFilePath();
    if (QFileInfo::exists(cacheFile))
        co_return true;
    const auto picture = co_await tile.GetTileTexture2D();
    // A picture of another size than the configured one is stored where the map never looks.
    co_return picture&& QFileInfo::exists(cacheFile);
}

/// One pass. Gives the tiles that failed, in the order in which they did.
Task<std::vector<TileIdentifier>> DownloadPass(std::vector<TileIdentifier> tiles, int limit)
{
    std::vector<TileIdentifier> skippedTiles;
    // Qt would hold back all but six of the downloads from one host.
    const Http::ParallelRequests parallel(limit);
    TaskOwner downloads;
    for (auto next = tiles.begin(); next != tiles.end(); co_await NextFrame()) {
        DProgress::SetInfo(STR::DownloadingMapTiles() + "\n" + STR::Remaining()
                           + QString::number(tiles.end() - next));
        // Without the connection nothing new starts, but the loop still waits a frame and looks
        // again; downloads already running go on.
        if (!ConnectionStatus::DataServerConnection)
            continue;

        for (int free = limit - downloads.RunningCount(); free > 0 && next != tiles.end(); --free, ++next) {
            // The tile is copied into the callback, because next moves on before the download
            // ends.
            downloads.Run(CacheTile(*next), [&skippedTiles, tile = *next](bool isCached) {
                if (isCached)
                    DProgress::RemoveProcess();
                else
                    skippedTiles.push_back(tile);
            });
        }
    }
    // The callbacks write to skippedTiles, so this frame must outlive the last of them.
    co_await downloads.WhenIdle();
    co_return skippedTiles;
}

int MostSkippedMapType(const std::vector<TileIdentifier>& skippedTiles)
{
    std::map<int, int> counts;
    for (const TileIdentifier& tile : skippedTiles)
        ++counts[tile.MapType];
    // Of equal counts max gives the first element. The list must not be empty.
    return std::ranges::max(skippedTiles, {},
                            [&counts](const TileIdentifier& tile) { return counts[tile.MapType]; })
        .MapType;
}

} // namespace

Task<bool> CacheZoomTiles(std::vector<TileIdentifier> tiles, int limit)
{
    for (;; limit = RetryLimit(limit)) {
        tiles = co_await DownloadPass(std::move(tiles), limit);
        if (tiles.empty())
            co_return true;
        if (!co_await Confirm(RetryQuestion(tiles)))
            co_return false;
    }
}

int RetryLimit(int limit)
{
    // A limit of 40 falls to 20, 10 and then stays at 5; a limit of 3 rises to 5.
    return std::max(LeastRetryLimit, limit / 2);
}

QString RetryQuestion(const std::vector<TileIdentifier>& skippedTiles)
{
    return Markup("Çoğunluğu <color=#00FAFF>%1</color> haritasına ait <color=#00FAFF>%2</color> adet harita "
                  "karesi indirilemedi! Tekrar denemek ister misiniz?")
        .arg(MapsConfig::GetCustomTileProvider(MostSkippedMapType(skippedTiles)).Name(),
             QString::number(skippedTiles.size()));
}

} // namespace Dravik::VelantoConnect
