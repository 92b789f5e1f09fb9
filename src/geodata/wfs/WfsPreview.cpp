/*
 * Shows a sample of a WFS layer as temporary pins on the editor's map. ShowPreview requests the
 * features in the camera's view, swaps the old pins for new ones and stores them in the setting,
 * where RemovePreview finds them again. Each geometry becomes one pin, and the setting's busy flag
 * keeps two runs from overlapping.
 */
#include "geodata/wfs/WfsPreview.h"

#include "geodata/tools/WfsTools.h"
#include "geodata/wfs/WfsAnswer.h"
#include "map/camera/EditorCamera.h"
#include "map/markers/MapMarkersContainer.h"
#include "model/geometry/DMath.h"
#include "ui/widgets/RandomColor.h"

#include <QScopeGuard>

namespace Dravik::VelantoConnect {

namespace {

constexpr int PreviewCount = 30;

const WfsAttributeAdaptor* FirstNameBinding(const WfsServiceConnection& setting)
{
    // The result points into the setting's list and is valid only until that list changes.
    const auto found = std::ranges::find(setting.AttributeAdaptors, VelantoAttribute::MarkerName,
                                         &WfsAttributeAdaptor::VelantoAttribute);
    return found == setting.AttributeAdaptors.end() ? nullptr : &*found;
}

} // namespace

MarkerPtr ShowNamedMarker(const DGeometry& geometry)
{
    auto marker = std::make_shared<MapMarkerData>();
    marker->Name = geometry.ParentPlacemarkName;
    marker->MarkerType = geometry.DetectMarkerType();
    // The type comes from the full geometry, but only its origin is kept, so even a polygon is
    // drawn at a single point.
    marker->Coordinates = {geometry.GetOrigin2D()};
    marker->Color = RandomColor(0.5f);
    if (MapMarkersContainer* map = MapMarkersContainer::Instance())
        map->Spawn(marker);
    return marker;
}

std::vector<MarkerPtr> ShowWfsPlacemark(pugi::xml_node placemark, const QString& name,
                                        const std::vector<Vector2>* filterPolygon)
{
    std::vector<MarkerPtr> markers;
    std::ranges::transform(DTools::ReadGeometries(placemark, name, filterPolygon),
                           std::back_inserter(markers), ShowNamedMarker);
    return markers;
}

void RemovePreview(WfsServiceConnection& setting)
{
    // The list is emptied before the first marker is removed, so it never holds a removed one.
    for (const MarkerPtr& marker : std::exchange(setting.PreviewMarkers, {}))
        marker->Remove();
}

Task<> ShowPreview(WfsSettingPtr setting)
{
    // The order matters: without a camera the flag is not touched, and a call that finds it set
    // returns before the guard below exists, so it cannot clear the flag of the running preview.
    if (!EditorCamera::Instance() || std::exchange(setting->IsPreviewBusy, true))
        co_return;
    // Clears the flag on every way out, including an exception from a malformed coordinate;
    // otherwise this setting would never be previewed again.
    const auto release = qScopeGuard([&setting] { setting->IsPreviewBusy = false; });

    // All four corners count, since the camera may be turned.
    const WfsBoundingBox view =
        DTools::ConvertPolygonToBBOX(DMath::Vectors3DToVectors(EditorCamera::Instance()->GetViewPolygon3D()));
    const WfsAnswer answer = co_await GetFeatures(
        {setting->Url, setting->FeatureType, setting->OutputFormat, view, {}, PreviewCount});
    if (answer.Features.empty())
        co_return;

    // The old pins go only now, so they stay visible while the request is under way.
    RemovePreview(*setting);
    for (const WfsFeature& feature : answer.Features)
        std::ranges::copy(ShowWfsPlacemark(feature.Element, feature.MarkerName(FirstNameBinding(*setting))),
                          std::back_inserter(setting->PreviewMarkers));
}

} // namespace Dravik::VelantoConnect
