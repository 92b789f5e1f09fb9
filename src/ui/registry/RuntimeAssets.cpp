/*
 * Hands out shared pictures and fonts, by position in a manifest folder or by the kind of thing
 * they stand for. The folder lists load on the first call and then stay for the life of the
 * program, so references to them remain valid. Lookups by position fall back to the first entry,
 * while lookups by type give an empty sprite when there is no match; GetIconForMarker() throws
 * instead.
 */
#include "ui/registry/RuntimeAssets.h"

#include "platform/system/Log.h"
#include "ui/registry/AssetManifest.h"

#include <stdexcept>

namespace Dravik::VelantoConnect {

namespace {

// Needs a list with at least one entry, since front() on an empty one is undefined. With 4
// entries, an index of -1 or 4 is logged and gives entry 0.
template <typename T>
T EntryOrFirst(const std::vector<T>& entries, int index, const QString& kind)
{
    if (index >= 0 && index < std::ssize(entries))
        return entries[index];
    Log::Warning(QString("There is no %1 with index %2; the first one is used.").arg(kind).arg(index));
    return entries.front();
}

} // namespace

const std::vector<Sprite>& RuntimeAssets::GetShapes()
{
    static SpriteAssetPack pack("Shapes");
    return pack.GetAssets();
}

const std::vector<QString>& RuntimeAssets::GetFonts()
{
    static FontAssetPack pack("Fonts");
    return pack.GetAssets();
}

const std::vector<Sprite>& RuntimeAssets::GetGroupPins()
{
    static SpriteAssetPack pack("GroupPins");
    return pack.GetAssets();
}

Sprite RuntimeAssets::GetShape(int index)
{
    return EntryOrFirst(GetShapes(), index, "shape");
}

QString RuntimeAssets::GetFont(int index)
{
    return EntryOrFirst(GetFonts(), index, "font");
}

Sprite RuntimeAssets::GetGroupPin(int index)
{
    return EntryOrFirst(GetGroupPins(), index, "group pin");
}

Sprite RuntimeAssets::GetEmptyTextureForType(MediaType type)
{
    // Has no default case, so the compiler can warn when a new MediaType is not handled. A value
    // outside the enumeration reaches the empty sprite below.
    switch (type) {
    case MediaType::Picture:
        return "image";
    case MediaType::ComparePicture:
        return "compare";
    case MediaType::Video:
        return "movie";
    case MediaType::Chart:
        return ChartIcon;
    case MediaType::Text:
        return TextIcon;
    }
    return {};
}

Sprite RuntimeAssets::GetEmptySpriteForType(DataSourceType type)
{
    switch (type) {
    case DataSourceType::MapMarkers:
        return "place";
    case DataSourceType::GroupingPolygons:
        return "pentagon";
    case DataSourceType::DataTables:
        return "table_chart";
    default:
        return {};
    }
}

Sprite RuntimeAssets::GetIconForMarker(const MapMarkerData& marker)
{
    const auto& icons = ToolbarResourceIconProvider;
    // The flags are tested before MarkerType and the first match wins: a marker flagged as both
    // group and text gets the group icon, whatever its type.
    if (marker.IsGroupMarker)
        return icons.GetGroupIcon();
    if (marker.IsTextElement)
        return icons.GetTextIcon();
    if (marker.IsShapeElement)
        return icons.GetShapeIcon();

    switch (marker.MarkerType) {
    case MarkerType::Point:
        return icons.GetPinIcon();
    case MarkerType::Path:
        return icons.GetLineIcon();
    case MarkerType::Polygon:
        return icons.GetAreaSelectionIcon();
    case MarkerType::PathPoint:
        return icons.GetPathPointIcon();
    case MarkerType::POI:
        return icons.GetPOIIcon();
    }
    // Reached when MarkerType holds none of the values above, so callers that pass unchecked data
    // must expect the exception.
    throw std::out_of_range("Unknown marker type.");
}

} // namespace Dravik::VelantoConnect
