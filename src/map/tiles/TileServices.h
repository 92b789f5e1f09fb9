/*
 * Declares the tile providers, which callers can handle as `TileProviderBase` once
 * `CreateTileProvider` has built one from its class name. A provider with choices of its own takes
 * them from its list entry in `ReadServiceSettings` and holds them in public fields. Until then
 * the fields are zero, the first entry of their enum, so settings are to be read before tiles are
 * asked for. Providers without such fields override neither `ReadServiceSettings` nor
 * `StyleFolder`.
 */
#pragma once

#include "map/tiles/TileProviderBase.h"

#include <memory>

namespace Dravik::VelantoConnect {

// The numbers of these settings are stored in the provider list, and name folders in the tile cache.
// clang-format off
namespace OSMMapProvider {
// Position gives the number, so a stored 1 means opentopomap. A name put in front would shift it
// to 2, and lists and cache folders written earlier would then point at the wrong server: new
// names belong at the end.
enum class Server { openstreetmap, opentopomap };
enum class ServerCode { a, b, c };
}

namespace HereMapProvider {
enum class MapServer { Base, Aerial, Traffic };
enum class Tile { MapTile, TruckTile, TrafficTile, XBaseTile, ALabelTile, LLTile, BaseTile, BLineTile };
// The count runs on across the lines: Normal_Night is 7 and Carnav_Day is 14, so sorting or
// regrouping the names changes what stored numbers mean.
enum class MapType {
    Normal_Day, Satellite_Day, Hybrid_Day, Reduced_Day, Terrain_Day, Normal_Day_Grey, Normal_Day_Transit,
    Normal_Night, Normal_Night_Grey, Normal_Night_Transit, Normal_Traffic_Day, Pedestrian_Day,
    Carnav_Day_Grey, Pedestrian_Night, Carnav_Day,
};
enum class Style { Default, fleet, wings, dreamworks, flame, alps, mini };
enum class Congestion { Default, undefined };
}

namespace ThunderforestMapProvider {
// Shares its name with the `MapType` of `HereMapProvider` but not its numbers: 0 is cycle here and
// Normal_Day there.
enum class MapType { cycle, transport, landscape, outdoors, spinal_map };
}

namespace HGMAtlasMapProvider {
/// Political, physical and topographic.
enum class Tile { siyasi, fiziki, topografik };
}
// clang-format on

/// A provider of the class with that name, or null.
std::unique_ptr<TileProviderBase> CreateTileProvider(const QString& className);

class OSMTileProvider : public TileProviderBase
{
public:
    OSMTileProvider();
    void ReadServiceSettings(JsonValue entry) override;
    QString GetTileURL(int resolution, int zoom, int x, int y) const override;

    OSMMapProvider::Server Server{};

private:
    QString BaseAddress() const override;
    QString StyleFolder() const override;
};

class HereTileProvider : public TileProviderBase
{
public:
    HereTileProvider();
    void ReadServiceSettings(JsonValue entry) override;
    // Overridden here, by Thunderforest and by `HGMTileProvider`; the other providers keep the
    // base class's answer.
    bool IsConfigured() const override;
    QString GetTileURL(int resolution, int zoom, int x, int y) const override;

    // Before any settings are read these are Base, MapTile, Normal_Day and twice Default.
    HereMapProvider::MapServer MapServer{};
    HereMapProvider::Tile Tile{};
    HereMapProvider::MapType MapType{};
    HereMapProvider::Style Style{};
    HereMapProvider::Congestion Congestion{};

private:
    QString BaseAddress() const override;
    QString StyleFolder() const override;
};

class WikiTileProvider : public TileProviderBase
{
public:
    WikiTileProvider();
    QString GetTileURL(int resolution, int zoom, int x, int y) const override;

private:
    QString BaseAddress() const override;
};

class ThunderforestTileProvider : public TileProviderBase
{
public:
    ThunderforestTileProvider();
    void ReadServiceSettings(JsonValue entry) override;
    bool IsConfigured() const override;
    QString GetTileURL(int resolution, int zoom, int x, int y) const override;

    ThunderforestMapProvider::MapType MapType{};

private:
    QString BaseAddress() const override;
    QString StyleFolder() const override;
};

class TUCBSTileProvider : public TileProviderBase
{
public:
    TUCBSTileProvider();
    QString GetTileURL(int resolution, int zoom, int x, int y) const override;

private:
    QString BaseAddress() const override;
};

// Has no setting to tell it from `TUCBSTileProvider`, so the class name given to
// `CreateTileProvider` decides between the two.
class TUCBSTile2Provider : public TileProviderBase
{
public:
    TUCBSTile2Provider();
    QString GetTileURL(int resolution, int zoom, int x, int y) const override;

private:
    QString BaseAddress() const override;
};

class EsriWMSProvider : public TileProviderBase
{
public:
    enum class Source {
        ESRI_StreetMap_World_2D,
        World_Imagery,
        World_Physical_Map,
        World_Topo_Map,
        World_Shaded_Relief
    };

    EsriWMSProvider();
    void ReadServiceSettings(JsonValue entry) override;
    QString GetTileURL(int resolution, int zoom, int x, int y) const override;

    // Starts as ESRI_StreetMap_World_2D, the entry with number 0.
    Source MapSource{};

private:
    QString BaseAddress() const override;
    QString StyleFolder() const override;
};

class HGMTileProvider : public TileProviderBase
{
public:
    HGMTileProvider();
    bool IsConfigured() const override;
    QString GetTileURL(int resolution, int zoom, int x, int y) const override;

private:
    QString BaseAddress() const override;
};

class HGMAtlasTileProvider : public TileProviderBase
{
public:
    HGMAtlasTileProvider();
    void ReadServiceSettings(JsonValue entry) override;
    QString GetTileURL(int resolution, int zoom, int x, int y) const override;

    HGMAtlasMapProvider::Tile Tile{};

private:
    QString BaseAddress() const override;
    QString StyleFolder() const override;
};

} // namespace Dravik::VelantoConnect
