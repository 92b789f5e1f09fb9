#pragma once

#include "map/tiles/TileProviderBase.h"

#include <map>
#include <memory>

namespace Dravik::VelantoConnect {

/// The base maps of assets/TileProviders.json, read once per run.
class MapsConfig
{
public:
    using Providers = std::map<int, std::unique_ptr<TileProviderBase>>;

    /// The base maps whose service is configured, by id. A scene that names another shows the default.
    static const Providers& TileProviders();
    /// Those for the base-map panel.
    static std::vector<const TileProviderBase*> OfferedProviders();

    static const TileProviderBase& GetDefaultTileProvider();
    /// The base map of the scene on screen.
    static const TileProviderBase& GetSceneTileProvider();
    /// An unknown id stands for the open presentation's base map, or else for the default.
    static const TileProviderBase& GetCustomTileProvider(int id);
};

} // namespace Dravik::VelantoConnect
