/*
 * Reads the base-map list into providers keyed by id and picks the one to show. The map is built
 * on the first call and then stays unchanged, so the references and pointers handed out remain
 * valid. A lookup falls back step by step: the id asked for, the open presentation's map type, the
 * user's default, and last the lowest id kept.
 */
#include "map/tiles/MapsConfig.h"

#include "core/config/UserConfig.h"
#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "map/tiles/TileServices.h"
#include "model/Records.h"
#include "platform/json/Json.h"
#include "platform/system/Files.h"

namespace Dravik::VelantoConnect {

namespace {

MapsConfig::Providers LoadProviders()
{
    MapsConfig::Providers providers;
    const JsonDocument list(ReadWholeFile(":/map/TileProviders.json").value());
    for (const JsonValue entry : list.Root().Elements()) {
        auto provider = CreateTileProvider(entry["Class"].AsText());
        if (!provider)
            throw JsonError("The base-map list names an unknown class.");
        // The service settings must be in before IsConfigured is asked, since they can decide
        // which address a provider uses.
        Json::Read(entry, *provider);
        provider->ReadServiceSettings(entry);

        // The first is kept in any case, so that there is always a base map to fall back on.
        const int id = provider->Id;
        if ((providers.empty() || provider->IsConfigured())
            && !providers.emplace(id, std::move(provider)).second)
            throw JsonError("The base-map list repeats an id.");
    }
    return providers;
}

const TileProviderBase* Find(int id)
{
    const auto found = MapsConfig::TileProviders().find(id);
    return found == MapsConfig::TileProviders().end() ? nullptr : found->second.get();
}

} // namespace

const MapsConfig::Providers& MapsConfig::TileProviders()
{
    static const Providers providers = LoadProviders();
    return providers;
}

std::vector<const TileProviderBase*> MapsConfig::OfferedProviders()
{
    std::vector<const TileProviderBase*> offered;
    for (const auto& [id, provider] : TileProviders()) {
        // IsConfigured is asked again because the first provider of the list is kept without it.
        if ((provider->Release || Static::IsDeveloper()) && provider->IsConfigured())
            offered.push_back(provider.get());
    }
    return offered;
}

const TileProviderBase& MapsConfig::GetDefaultTileProvider()
{
    const TileProviderBase* configured = Find(UserConfig::Get().DefaultTileProvider);
    // The map is ordered by id, so this is the lowest id kept, whatever the order of the list.
    return configured ? *configured : *TileProviders().begin()->second;
}

const TileProviderBase& MapsConfig::GetSceneTileProvider()
{
    if (!Static::ActivePresent)
        return GetDefaultTileProvider();
    const ScenePtr scene = SceneListView::ActiveScene();
    // Without a scene, -1 goes in as an unknown id, which leads on to the presentation's map type.
    return GetCustomTileProvider(scene ? scene->MapData->MapType : -1);
}

const TileProviderBase& MapsConfig::GetCustomTileProvider(int id)
{
    const TileProviderBase* provider = Find(id);
    if (!provider && Static::ActivePresent)
        provider = Find(Static::ActivePresent->Properties.MapType);
    return provider ? *provider : GetDefaultTileProvider();
}

} // namespace Dravik::VelantoConnect
