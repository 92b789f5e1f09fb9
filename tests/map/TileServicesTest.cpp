/*
 * Checks map tile providers by what they return: addresses, cache folders, previews, the provider
 * chosen for a scene, and tiles fetched from a FakeTileServer. Settings in InitConfig and the
 * MapStreamer::use_online switch are static state, so a test puts them in place before it asks for
 * a provider or a tile. Fetching runs from a TileIdentifier through the cache file to the server,
 * and the later tests break one of these stages at a time.
 */
#include "map/tiles/TileServices.h"
#include "core/config/InitConfig.h"
#include "core/files/PathOf.h"
#include "core/scenes/SceneListView.h"
#include "map/tiles/MapsConfig.h"
#include "platform/system/Files.h"
#include "support/map/FakeTileServer.h"
#include "support/map/MapWindow.h"

#include <QDir>
#include <gmock/gmock.h>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

constexpr int OpenTopoMapId = 1;
constexpr int HereStreetsId = 7;

// Both credential sets get the same values, so the expected addresses hold whichever set a
// provider reads.
void ConfigureKeys()
{
    TileServiceSettings& services = InitConfig::Get().TileServices;
    services.DevelopmentCredentials = services.ReleaseCredentials = {{"id", "secret"}, {"secret"}};
}

void ConfigureEveryService()
{
    ConfigureKeys();
    TileServiceSettings& services = InitConfig::Get().TileServices;
    services.OpenStreetMap = "https://{host}.osm.test";
    services.Here = "https://{host}.{server}.here.test";
    services.HGMImagery = "https://image{host}.test";
    services.HGMAtlas = "http://atlas{host}.test";
    services.Wikimedia = services.Thunderforest = services.Esri = services.TUCBS = services.TUCBS2 =
        services.HGMProxy = "http://h";
}

} // namespace

TEST(TileServices, SpellTheirAddresses)
{
    ConfigureEveryService();
    // The order matters: the same OpenStreetMap tile asked for three times moves from host b to c
    // to a, so an extra request beforehand would shift the letters. The arguments are size, zoom,
    // column and row; services 13 and 14 put the row first, hence 2/1/3. Service 3 asks by
    // degrees: zoom 2 has four columns of 90 degrees, so column 3 spans 90 to 180.
    const std::pair<int, QString> cases[] = {
        {0, "https://b.osm.test/2/3/1.png"},
        {0, "https://c.osm.test/2/3/1.png"},
        {0, "https://a.osm.test/2/3/1.png"},
        {2, "http://h/osm-intl/2/3/1.png"},
        {3,
         "http://h/arcgis/rest/services/World_Imagery/MapServer/export?F=image&FORMAT=PNG32&TRANSPARENT=true"
         "&SIZE=256%2C256&BBOX=90%2C66.51326%2C180%2C0&BBOXSR=4326&IMAGESR=3857"},
        {7, "https://2.Base.here.test/maptile/2.1/MapTile/newest/Normal.Day/2/3/1/256/"
            "png8?app_id=id&app_code=secret"},
        {9, "https://3.Aerial.here.test/maptile/2.1/MapTile/newest/Hybrid.Day/2/3/1/256/"
            "png8?app_id=id&app_code=secret"},
        {11, "http://h/transport/2/3/1.png?apikey=secret"},
        {13, "http://h/arcgis/rest/services/CSBNAV_Basemap/MapServer/tile/2/1/3"},
        {14, "http://h/geoapi/csbbasemap/2/1/3.png"},
        {15, "http://h/geo.sys?https://image2.test/2/3/1.jpg"},
        {17, "http://atlas2.test/tms/fiziki/2/3/1.png"},
    };
    for (const auto& [id, url] : cases)
        EXPECT_EQ(MapsConfig::GetCustomTileProvider(id).GetTileURL(256, 2, 3, 1), url);

    HereTileProvider styled;
    styled.Style = HereMapProvider::Style::fleet;
    EXPECT_TRUE(styled.GetTileURL(256, 2, 3, 1).contains("png8?style=fleet&app_id="));
}

TEST(TileServices, EveryBaseMapHasItsOwnCacheFolderAndAPreview)
{
    ConfigureEveryService();
    OpenPresentation(true);

    // Sets drop duplicates, so two providers sharing a cache folder would make the count fall
    // short of the number of providers.
    QSet<QString> folders;
    QSet<int> services;
    for (const TileProviderBase* provider : MapsConfig::OfferedProviders()) {
        folders << provider->GetCacheFolder(256, 5, 7);
        services << int(provider->MapService);
        const QImage preview = provider->Preview();
        EXPECT_NE(preview.pixel(5, 5), preview.pixel(5, preview.height() * 2 / 3));
    }
    EXPECT_EQ(folders.size(), MapsConfig::TileProviders().size());
    EXPECT_EQ(services.size(), 9);
    // A TileIdentifier counts from the middle of the map with y upwards. At zoom 1 half the map is
    // one tile, so {-1, 0} becomes column -1 + 1 = 0 and row 1 - 0 = 1, the 0/1.png at the end.
    EXPECT_EQ((TileIdentifier{1, {-1, 0}, OpenTopoMapId}.GetFilePath()),
              QDir(PathOf::Maps).filePath("256px/0/1/1/0/1.png"));
}

TEST(TileServices, AMapThatIsNotConfiguredFallsBackToThePresentationsAndThenTheDefault)
{
    const PresentPtr present = OpenPresentation(true);
    const ScenePtr scene = AddScene();
    scene->MapData->MapType = HereStreetsId;
    SceneListView::SetActiveScene(scene);

    // Confirms the premise: the scene asks for a service that is not on offer, so the next two
    // names come from the fallback.
    EXPECT_FALSE(MapsConfig::TileProviders().contains(HereStreetsId));
    EXPECT_EQ(MapsConfig::GetSceneTileProvider().Name(), "OpenStreetMap");
    present->Properties.MapType = OpenTopoMapId;
    EXPECT_EQ(MapsConfig::GetSceneTileProvider().Name(), "OpenTopoMap");
    scene->MapData->MapType = 3;
    EXPECT_EQ(MapsConfig::GetSceneTileProvider().Name(), "Esri Satellite");
    InitConfig::SetIsTurkish(true);
    EXPECT_EQ(MapsConfig::GetSceneTileProvider().Name(), "Esri Uydu");
}

TEST(TileServices, ACachedTileServesOfflineAndABrokenOneIsFetchedAgain)
{
    FakeTileServer server;
    OpenPresentation(true);
    const TileIdentifier tile{3, {1, 2}, 0};
    ASSERT_TRUE(RunTask(tile.GetTileTexture2D()));

    MapStreamer::use_online = false;
    const auto cached = RunTask(tile.GetTileTexture2D());
    ASSERT_TRUE(cached);
    // {1, 2} at zoom 3 is column 4 + 1 = 5 and row 4 - 2 = 2. Its upper left quarter is one zoom
    // deeper with both doubled: 4, 10, 4.
    EXPECT_EQ(cached->Image.pixelColor(0, 0), FakeTileServer::QuarterColor(4, 10, 4));
    EXPECT_FALSE(RunTask(TileIdentifier{3, {0, 2}, 0}.GetTileTexture2D()));
    // The single request is the first fetch, so neither offline call reached the server, not even
    // for the tile that had no cache file.
    EXPECT_EQ(server.Requests().size(), 1);

    MapStreamer::use_online = true;
    ASSERT_TRUE(WriteFileSafely(tile.GetFilePath(), "torn"));
    EXPECT_TRUE(RunTask(tile.GetTileTexture2D()));
    EXPECT_FALSE(QImage(tile.GetFilePath()).isNull());
}

TEST(TileServices, AFailureIsLoggedWithoutTheKeys)
{
    FakeTileServer server;
    server.SetHandler([](const ReceivedRequest&) { return FakeAnswer{.Status = 403}; });
    ConfigureKeys();
    OpenPresentation(true);

    // The base map counts as unreachable, and is logged, after a few failures in a row.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_FALSE(RunTask(TileIdentifier{3, {1, 2}, HereStreetsId}.GetTileTexture2D()));
    // Proves that the key really was sent; without this, its absence from the log would show
    // nothing.
    EXPECT_TRUE(server.Requests().at(0).Target.contains("secret"));
    EXPECT_TRUE(LogContains("/3/5/2/256/png8"));
    EXPECT_FALSE(LogContains("secret"));
}

} // namespace Dravik::VelantoConnect
