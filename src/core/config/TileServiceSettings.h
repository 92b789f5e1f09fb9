#pragma once

#include "platform/json/JsonFields.h"

#include <QString>

namespace Dravik::VelantoConnect {

struct HereMapsCredentials
{
    QString AppId;
    QString AppCode;

    JSON_FIELDS(AppId, AppCode)
};

struct ThunderforestMapsCredentials
{
    QString ApiKey;

    JSON_FIELDS(ApiKey)
};

struct TileCredentials
{
    HereMapsCredentials Here;
    ThunderforestMapsCredentials Thunderforest;

    JSON_FIELDS(Here, Thunderforest)
};

/// The base address of each tile service, scheme included, and the keys of those that need one. "{host}"
/// stands for the letter or number of a service's alternating hosts, "{server}" for a Here map server. A
/// base map whose address or key is empty is not offered.
struct TileServiceSettings
{
    QString OpenStreetMap = "https://{host}.tile.openstreetmap.org";
    QString OpenTopoMap = "https://{host}.tile.opentopomap.org";
    QString Here = "https://{host}.{server}.maps.api.here.com";
    QString Wikimedia = "https://maps.wikimedia.org";
    QString Thunderforest = "https://tile.thunderforest.com";
    QString Esri = "https://server.arcgisonline.com";
    QString TUCBS;
    QString TUCBS2;
    /// HGM's imagery is fetched through a proxy, so it takes both addresses.
    QString HGMProxy;
    QString HGMImagery;
    QString HGMAtlas;
    /// A debug build uses the first, a release build the second.
    TileCredentials DevelopmentCredentials;
    TileCredentials ReleaseCredentials;

    JSON_FIELDS(OpenStreetMap, OpenTopoMap, Here, Wikimedia, Thunderforest, Esri, TUCBS, TUCBS2, HGMProxy,
                HGMImagery, HGMAtlas, DevelopmentCredentials, ReleaseCredentials)

    const TileCredentials& Credentials() const
    {
#ifdef NDEBUG
        return ReleaseCredentials;
#else
        return DevelopmentCredentials;
#endif
    }
};

} // namespace Dravik::VelantoConnect
