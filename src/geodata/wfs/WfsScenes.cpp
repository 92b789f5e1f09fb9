/*
 * Builds scenes from the features of a WFS layer that lie in a polygon and pass the user's
 * filters. GetWfsScenes sends one request, then checks each feature against the filters again and
 * converts it with the setting's attribute bindings. The service narrows by filter or by box only,
 * so the exact polygon test is made here on the geometries. A failed request or a malformed
 * coordinate gives nullopt, while an empty list means that nothing matched.
 */
#include "geodata/wfs/WfsScenes.h"

#include "core/config/CONST.h"
#include "core/text/StringExtensions.h"
#include "geodata/filters/FilterTests.h"
#include "geodata/filters/WfsFilterBuilder.h"
#include "geodata/readers/Coordinates.h"
#include "geodata/records/DPlacemark.h"
#include "geodata/tools/WfsTools.h"
#include "media/cards/QuickCard.h"
#include "platform/loop/Waits.h"
#include "platform/system/Log.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr int LongestSceneName = 40;
constexpr int LongestDescription = 200;
constexpr int LongestText = 3000;

QString Shortened(const QString& text, int longest)
{
    // Cuts to one below the limit: with 40, a text of 41 characters becomes 36 and three dots, 39
    // in all.
    return text.size() > longest ? text.left(longest - 4) + "..." : text;
}

/// Of several bindings of one target the last counts; null when there is none.
const WfsAttributeAdaptor* BindingOf(const WfsServiceConnection& setting, VelantoAttribute target)
{
    const auto& bindings = setting.AttributeAdaptors;
    // The search runs from the end. The result points into the setting's list, which must outlive
    // it.
    const auto found =
        std::ranges::find(bindings.rbegin(), bindings.rend(), target, &WfsAttributeAdaptor::VelantoAttribute);
    return found == bindings.rend() ? nullptr : &*found;
}

/// A request carries a filter text or a box, never both.
DWfsRequest_GetFeature RequestFor(const WfsServiceConnection& setting, const std::vector<Vector2>& polygon,
                                  const std::vector<FilterPtr>& filters)
{
    QString filter = WfsFilterBuilder::And(filters);
    // Without filter text the polygon's bounding box limits the answer. The conversion needs at
    // least one point, which GetWfsScenes ensures.
    if (filter.isEmpty())
        return {setting.Url,
                setting.FeatureType,
                setting.OutputFormat,
                DTools::ConvertPolygonToBBOX(polygon),
                {},
                0};

    Log::Info("GEOMETRY: " + setting.FeatureType.GeometryPropertyType);
    if (!setting.FeatureType.GeometryPropertyType.isEmpty())
        filter = WfsFilterBuilder::Group(filter);
    // The box stays empty, so features from outside the polygon may come back; SceneOf drops them.
    return {setting.Url, setting.FeatureType, setting.OutputFormat, {}, filter, 0};
}

void Describe(SceneData& scene, const QString& description)
{
    // Up to 200 characters stay in the description. A text of 250 goes whole onto a card, and one
    // above 3000 is cut for it. If no card can be made, the description takes the first 196
    // characters and three dots.
    if (description.size() <= LongestDescription)
        scene.Description = description;
    else if (const MediaBoxPtr card =
                 GetNewTextMediaBoxData(Shortened(description, LongestText), CONST::Color_TransparentBlack_35,
                                        CONST::Color_ConnectBlue))
        scene.Medias.push_back(card);
    else
        scene.Description = Shortened(description, LongestDescription);
}

/// Null for a feature with no geometry inside the polygon.
ScenePtr SceneOf(const WfsFeature& feature, const WfsServiceConnection& setting,
                 const std::vector<Vector2>& polygon)
{
    // A target without a binding and a feature without the attribute both give an empty text.
    const auto bound = [&](VelantoAttribute target) {
        const WfsAttributeAdaptor* binding = BindingOf(setting, target);
        return StringExtensions::ReplaceUnsupportedCharacters(
            binding ? feature.Attribute(binding->WfsAttributeName).value_or(QString()) : QString());
    };
    const QString markerName = StringExtensions::ReplaceUnsupportedCharacters(
        feature.MarkerName(BindingOf(setting, VelantoAttribute::MarkerName)));
    // Only a missing binding lets the marker name stand in. A scene name that is bound but empty
    // for this feature stays empty.
    const bool takesMarkerName =
        !BindingOf(setting, VelantoAttribute::SceneName) && setting.Type == DataSourceType::MapMarkers;

    // Only the scene's name is shortened; the geometries get the marker name in full. Geometries
    // outside the polygon and duplicates are already left out.
    const DPlacemark placemark{
        Shortened(takesMarkerName ? markerName : bound(VelantoAttribute::SceneName), LongestSceneName),
        DTools::GenerateNamedMarkersForPlacemark(feature.Element, markerName, &polygon)};
    if (placemark.Geometries.empty())
        return nullptr;

    const ScenePtr scene = placemark.ToSceneData();
    scene->ExtraData.IsDataBinded = true;
    // Needs the finished scene, since a long description is added to its media.
    Describe(*scene, bound(VelantoAttribute::SceneDescription));
    scene->Notes = Shortened(bound(VelantoAttribute::SceneNote), LongestText);
    return scene;
}

} // namespace

bool CanPassFilters(const WfsFeature& feature, const std::vector<FilterPtr>& filters)
{
    // Stops at the first filter that fails; an empty list passes everything.
    return std::ranges::all_of(filters, [&feature](const FilterPtr& filter) {
        const std::optional<QString> value = feature.Attribute(filter->Name);
        // A feature without the attribute fails. GML features have no attributes here, so any
        // filter rejects them.
        if (!value) {
            Log::Warning("WFS Sunucuda bu değer yok: " + filter->Name);
            return false;
        }
        // The request already carried the filters, so a value that fails here means the service
        // did not apply them as this program does.
        if (!CanValuePassFilter(*filter, *value)) {
            Log::Error("WFS Sunucudan bu değer gelmemeliydi: " + filter->Name + ": " + *value);
            return false;
        }
        return true;
    });
}

// The parameters are taken by value, so the coroutine keeps its own copies while it waits.
Task<std::optional<std::vector<ScenePtr>>> GetWfsScenes(WfsSettingPtr setting, std::vector<Vector2> polygon,
                                                        std::vector<FilterPtr> filters)
{
    std::vector<ScenePtr> scenes;
    // An empty polygon contains nothing, so no request is sent, and this counts as success.
    if (polygon.empty())
        co_return scenes;
    const WfsAnswer answer = co_await GetFeatures(RequestFor(*setting, polygon, filters));
    if (!answer.Document)
        co_return std::nullopt;
    if (answer.Features.empty())
        Log::Warning("No WFS placemarks found");

    for (const WfsFeature& feature : answer.Features) {
        try {
            // The filters come first, which spares rejected features the reading of their
            // coordinates. A null scene is skipped without failing the rest.
            if (ScenePtr scene =
                    CanPassFilters(feature, filters) ? SceneOf(feature, *setting, polygon) : nullptr)
                scenes.push_back(std::move(scene));
        } catch (const GeodataError& error) {
            Log::Error(error.what());
            // One malformed coordinate discards the scenes built so far, so the caller never gets
            // a partial list.
            co_return std::nullopt;
        }
        // Gives way between features, so that a large answer does not hold up the application.
        co_await YieldIfBusy();
    }
    co_return scenes;
}

} // namespace Dravik::VelantoConnect
