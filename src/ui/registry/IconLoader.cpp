#include "ui/registry/IconLoader.h"

#include "platform/system/Log.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

Sprite IconLoader::GetSprite(const IconData& data)
{
    static std::vector packs{SpriteAssetPack("Icons/Shapes/"), SpriteAssetPack("Icons/Vehicles/"),
                             SpriteAssetPack("Icons/Humans/"), SpriteAssetPack("Icons/Pin/"),
                             SpriteAssetPack("Icons/Env/"),    SpriteAssetPack("Icons/Buildings/")};
    const auto category = static_cast<std::size_t>(data.Category);
    if (category >= packs.size())
        return RuntimeAssets::Transparent1X1;
    const auto& icons = packs[category].GetAssets();
    if (data.CategoryIndex >= 0 && data.CategoryIndex < std::ssize(icons))
        return icons[data.CategoryIndex];
    Log::Error("<b><color=red>Something wen't wrong while loading icon.</color></b> " + data.ToString());
    return RuntimeAssets::Transparent1X1;
}

} // namespace Dravik::VelantoConnect
