/*
 * Builds the tile addresses of the supported services from the deployment's settings and each
 * provider's own entry in the base-map list. CreateTileProvider makes the object by class name,
 * ReadServiceSettings then fills in its variant, and GetTileURL joins base address, variant, tile
 * numbers and keys. An empty BaseAddress leaves a provider unconfigured. Where one class serves
 * several variants, StyleFolder turns the same settings into a cache folder, so their tiles do not
 * mix.
 */
#include "map/tiles/TileServices.h"

#include "core/config/InitConfig.h"
#include "model/geometry/WebMercator.h"
#include "platform/json/Json.h"

#include <QUrl>

namespace Dravik::VelantoConnect {

namespace {

// How the services spell the settings, in the order of their enumerations.
const QStringList OSMSubdomains{"a", "b", "c"};
// Several classes share this list, but each keeps its own turn in OnNextHost.
const QStringList NumberedHosts{"1", "2", "3", "4"};
// These lists are indexed by enumeration value, so an entry must keep its position. A value past
// the end gives an empty string in the address.
const QStringList HereServers{"Base", "Aerial", "Traffic"};
const QStringList HereTiles{"MapTile",    "TruckTile", "TrafficTile", "XBaseTile",
                            "ALabelTile", "LLTile",    "BaseTile",    "BLineTile"};
const QStringList HereMapTypes{"Normal.Day",           "Satellite.Day",      "Hybrid.Day",
                               "Reduced.Day",          "Terrain.Day",        "Normal.Day.Grey",
                               "Normal.Day.Transit",   "Normal.Night",       "Normal.Night.Grey",
                               "Normal.Night.Transit", "Normal.Traffic.Day", "Pedestrian.Day",
                               "Carnav.Day.Grey",      "Pedestrian.Night",   "Carnav.Day"};
// "Default" holds its place here and in the next list but is not sent: GetTileURL leaves the
// parameter out.
const QStringList HereStyles{"Default", "fleet", "wings", "dreamworks", "flame", "alps", "mini"};
const QStringList HereCongestions{"Default", "undefined"};
const QStringList ThunderforestMapTypes{"cycle", "transport", "landscape", "outdoors", "spinal-map"};
const QStringList EsriSources{"ESRI_StreetMap_World_2D", "World_Imagery", "World_Physical_Map",
                              "World_Topo_Map", "World_Shaded_Relief"};
const QStringList AtlasStyles{"siyasi", "fiziki", "topografik"};

const TileServiceSettings& Settings()
{
    return InitConfig::Get().TileServices;
}

/// The address with the next of the hosts that all providers of one class take in turn, from the second on.
template <typename Provider>
QString OnNextHost(QString address, const QStringList& hosts)
{
    // Each Provider type gets its own counter from the template. With hosts a, b and c, the calls
    // give b, c, a, b.
    static qsizetype turn = 0;
    turn = (turn + 1) % hosts.size();
    // The address is a copy, so the placeholder stays in the settings for the next call. An
    // address without "{host}" passes through unchanged.
    return address.replace("{host}", hosts[turn]);
}

QString Path(int first, int second, int third)
{
    // The leading slash is included, so callers add none: 3, 5 and 2 give "/3/5/2".
    return QString("/%1/%2/%3").arg(first).arg(second).arg(third);
}

QString Encoded(const QString& key)
{
    // Characters such as '&' and '+' would otherwise change the meaning of the query: "a+b"
    // becomes "a%2Bb".
    return QUrl::toPercentEncoding(key);
}

QString EsriDegrees(float value)
{
    constexpr int SignificantDigits = 7;
    constexpr int MostCharacters = 9;
    // Adding zero turns a negative zero into a plain one.
    return QString::number(value + 0.0f, 'g', SignificantDigits).left(MostCharacters);
}

// Gives every class a maker of the same signature, so that they fit in one table.
template <typename Provider>
std::unique_ptr<TileProviderBase> Make()
{
    return std::make_unique<Provider>();
}

} // namespace

std::unique_ptr<TileProviderBase> CreateTileProvider(const QString& className)
{
    // The keys are the "Class" values of the base-map list, so a new provider class needs a row
    // here before the list can name it.
    static const std::map<QString, std::unique_ptr<TileProviderBase> (*)()> makers{
        {"OSMTileProvider", Make<OSMTileProvider>},
        {"HereTileProvider", Make<HereTileProvider>},
        {"WikiTileProvider", Make<WikiTileProvider>},
        {"ThunderforestTileProvider", Make<ThunderforestTileProvider>},
        {"TUCBSTileProvider", Make<TUCBSTileProvider>},
        {"TUCBSTile2Provider", Make<TUCBSTile2Provider>},
        {"EsriWMSProvider", Make<EsriWMSProvider>},
        {"HGMTileProvider", Make<HGMTileProvider>},
        {"HGMAtlasTileProvider", Make<HGMAtlasTileProvider>},
    };
    const auto maker = makers.find(className);
    // An unknown name gives null, which the loader of the list turns into an error.
    return maker == makers.end() ? nullptr : maker->second();
}

// OpenStreetMap and OpenTopoMap

OSMTileProvider::OSMTileProvider()
    : TileProviderBase(MapService::OSM_Tile, ".png")
{}

void OSMTileProvider::ReadServiceSettings(JsonValue entry)
{
    Json::Read(entry["Server"], Server);
}

QString OSMTileProvider::GetTileURL(int, int zoom, int x, int y) const
{
    // The service has no say in the tile's width, so the resolution is ignored.
    return OnNextHost<OSMTileProvider>(BaseAddress(), OSMSubdomains) + Path(zoom, x, y) + ".png";
}

QString OSMTileProvider::BaseAddress() const
{
    // One class covers two services, and Server chooses between them. IsConfigured therefore
    // depends on the address of the chosen one alone.
    return Server == OSMMapProvider::Server::opentopomap ? Settings().OpenTopoMap : Settings().OpenStreetMap;
}

QString OSMTileProvider::StyleFolder() const
{
    // Both services share one MapService number, so this folder is what separates their tiles.
    return QString::number(int(Server));
}

// Here

HereTileProvider::HereTileProvider()
    : TileProviderBase(MapService::Here_Tile, ".png")
{}

void HereTileProvider::ReadServiceSettings(JsonValue entry)
{
    // All five settings also enter StyleFolder. Another setting that changes the picture would
    // have to be added there too, or its tiles would be mixed with cached ones.
    Json::Read(entry["MapServer"], MapServer);
    Json::Read(entry["Tile"], Tile);
    Json::Read(entry["MapType"], MapType);
    Json::Read(entry["Style"], Style);
    Json::Read(entry["Congestion"], Congestion);
}

bool HereTileProvider::IsConfigured() const
{
    const HereMapsCredentials& keys = Settings().Credentials().Here;
    // The address alone is not enough: both keys must be present.
    return TileProviderBase::IsConfigured() && !keys.AppId.isEmpty() && !keys.AppCode.isEmpty();
}

QString HereTileProvider::GetTileURL(int resolution, int zoom, int x, int y) const
{
    QString query;
    // Each optional parameter brings its own trailing '&', and the keys that follow are always
    // written, so the query does not end in one.
    if (Style != HereMapProvider::Style::Default)
        query += "style=" + HereStyles.value(int(Style)) + '&';
    if (Congestion != HereMapProvider::Congestion::Default)
        query += "congestion=" + HereCongestions.value(int(Congestion)) + '&';
    const HereMapsCredentials& keys = Settings().Credentials().Here;
    query += "app_id=" + Encoded(keys.AppId) + "&app_code=" + Encoded(keys.AppCode);

    // All five values go in with one call. The encoded keys may contain text such as "%2B", which
    // a further arg call could take for a placeholder. No slash stands between %2 and %3 because
    // Path brings its own.
    return OnNextHost<HereTileProvider>(BaseAddress(), NumberedHosts)
           + QString("/maptile/2.1/%1/newest/%2%3/%4/png8?%5")
                 .arg(HereTiles.value(int(Tile)), HereMapTypes.value(int(MapType)), Path(zoom, x, y),
                      QString::number(resolution), query);
}

QString HereTileProvider::BaseAddress() const
{
    // The replacement works on a copy and leaves "{host}" in place, so IsConfigured can ask for
    // the address without moving the turn on.
    return QString(Settings().Here).replace("{server}", HereServers.value(int(MapServer)));
}

QString HereTileProvider::StyleFolder() const
{
    // The order is server, map type, tile, style, congestion: Aerial with Satellite.Day, MapTile
    // and both defaults gives "1_1_0_0_0". Changing the order would cut off tiles already cached.
    return QString::asprintf("%d_%d_%d_%d_%d", int(MapServer), int(MapType), int(Tile), int(Style),
                             int(Congestion));
}

// Wikimedia

WikiTileProvider::WikiTileProvider()
    : TileProviderBase(MapService::Wiki_Tile, ".png")
{}

QString WikiTileProvider::GetTileURL(int, int zoom, int x, int y) const
{
    // There is one host and no key, so the address alone makes this provider configured.
    return BaseAddress() + "/osm-intl" + Path(zoom, x, y) + ".png";
}

QString WikiTileProvider::BaseAddress() const
{
    return Settings().Wikimedia;
}

// Thunderforest

ThunderforestTileProvider::ThunderforestTileProvider()
    : TileProviderBase(MapService::Thunderforest_Tile, ".png")
{}

void ThunderforestTileProvider::ReadServiceSettings(JsonValue entry)
{
    Json::Read(entry["MapType"], MapType);
}

bool ThunderforestTileProvider::IsConfigured() const
{
    return TileProviderBase::IsConfigured() && !Settings().Credentials().Thunderforest.ApiKey.isEmpty();
}

QString ThunderforestTileProvider::GetTileURL(int, int zoom, int x, int y) const
{
    // The key goes in the query, which the log leaves out when it names the address. Map type
    // "cycle", zoom 3, column 5 and row 2 give "/cycle/3/5/2.png" before it.
    return BaseAddress() + '/' + ThunderforestMapTypes.value(int(MapType)) + Path(zoom, x, y)
           + ".png?apikey=" + Encoded(Settings().Credentials().Thunderforest.ApiKey);
}

QString ThunderforestTileProvider::BaseAddress() const
{
    return Settings().Thunderforest;
}

QString ThunderforestTileProvider::StyleFolder() const
{
    // The map type is the one setting that changes the picture, so it alone names the folder.
    return QString::number(int(MapType));
}

// TUCBS: both of its services take the row before the column.

TUCBSTileProvider::TUCBSTileProvider()
    : TileProviderBase(MapService::TUCBS_Tile, ".png")
{}

QString TUCBSTileProvider::GetTileURL(int, int zoom, int x, int y) const
{
    // Column 5 and row 2 at zoom 3 end in "/3/2/5".
    return BaseAddress() + "/arcgis/rest/services/CSBNAV_Basemap/MapServer/tile" + Path(zoom, y, x);
}

QString TUCBSTileProvider::BaseAddress() const
{
    return Settings().TUCBS;
}

TUCBSTile2Provider::TUCBSTile2Provider()
    : TileProviderBase(MapService::TUCBS_Tile, ".png")
{}

QString TUCBSTile2Provider::GetTileURL(int, int zoom, int x, int y) const
{
    // The extension is part of this address, unlike that of TUCBSTileProvider.
    return BaseAddress() + "/geoapi/csbbasemap" + Path(zoom, y, x) + ".png";
}

QString TUCBSTile2Provider::BaseAddress() const
{
    return Settings().TUCBS2;
}

// Esri

EsriWMSProvider::EsriWMSProvider()
    : TileProviderBase(MapService::Esri_WMS, ".png")
{}

void EsriWMSProvider::ReadServiceSettings(JsonValue entry)
{
    Json::Read(entry["Source"], MapSource);
}

QString EsriWMSProvider::GetTileURL(int, int zoom, int x, int y) const
{
    // This service is asked for an area instead of a tile number, so the tile is first turned into
    // its bounds in degrees.
    const TileBounds bounds = WebMercator::TileLatLonBounds({x, y}, zoom);
    // The order is west, south, east, north, as the BBOX parameter takes it.
    const QStringList box{EsriDegrees(bounds.xMin), EsriDegrees(bounds.yMin), EsriDegrees(bounds.xMax),
                          EsriDegrees(bounds.yMax)};
    // The box is given in degrees (4326) while the picture is drawn in Web Mercator (3857), so
    // that it fits the tile grid. "%2C" is an encoded comma. The size is fixed at 256 pixels,
    // whatever resolution was asked for.
    return BaseAddress() + "/arcgis/rest/services/" + EsriSources.value(int(MapSource))
           + "/MapServer/export?F=image&FORMAT=PNG32&TRANSPARENT=true&SIZE=256%2C256&BBOX=" + box.join("%2C")
           + "&BBOXSR=4326&IMAGESR=3857";
}

QString EsriWMSProvider::BaseAddress() const
{
    return Settings().Esri;
}

QString EsriWMSProvider::StyleFolder() const
{
    // The source is the only setting read from the entry, and its number keeps the sources apart
    // in the cache.
    return QString::number(int(MapSource));
}

// HGM

HGMTileProvider::HGMTileProvider()
    : TileProviderBase(MapService::HGM_Tile, ".jpg")
{}

bool HGMTileProvider::IsConfigured() const
{
    // Both addresses are needed, since the proxy is handed the imagery address to fetch.
    return TileProviderBase::IsConfigured() && !Settings().HGMImagery.isEmpty();
}

QString HGMTileProvider::GetTileURL(int, int zoom, int x, int y) const
{
    // The whole imagery address follows the '?', and the hosts take turns in that part, not in the
    // proxy's address. A log entry without the query therefore names just the proxy.
    return BaseAddress() + "/geo.sys?" + OnNextHost<HGMTileProvider>(Settings().HGMImagery, NumberedHosts)
           + Path(zoom, x, y) + ".jpg";
}

QString HGMTileProvider::BaseAddress() const
{
    return Settings().HGMProxy;
}

HGMAtlasTileProvider::HGMAtlasTileProvider()
    : TileProviderBase(MapService::HGM_Atlas_Tile, ".png")
{}

void HGMAtlasTileProvider::ReadServiceSettings(JsonValue entry)
{
    Json::Read(entry["Tile"], Tile);
}

QString HGMAtlasTileProvider::GetTileURL(int, int zoom, int x, int y) const
{
    // Here the turn applies to the base address itself. The style's name stands before the tile
    // numbers, as in "/tms/fiziki/3/5/2.png".
    return OnNextHost<HGMAtlasTileProvider>(BaseAddress(), NumberedHosts) + "/tms/"
           + AtlasStyles.value(int(Tile)) + Path(zoom, x, y) + ".png";
}

QString HGMAtlasTileProvider::BaseAddress() const
{
    return Settings().HGMAtlas;
}

QString HGMAtlasTileProvider::StyleFolder() const
{
    // The URL uses the style's name but the cache uses its number, so respelling a name in
    // AtlasStyles leaves cached tiles in reach.
    return QString::number(int(Tile));
}

} // namespace Dravik::VelantoConnect
