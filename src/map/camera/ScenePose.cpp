/*
 * Chooses where the camera stands for a scene: a forced pose wins, then a pose computed from the
 * bounds of the markers, then the start pose.
 */
#include "map/camera/ScenePose.h"

#include "core/settings/MapSettings.h"
#include "map/camera/CameraRig.h"
#include "map/camera/GroundBounds.h"
#include "model/Records.h"
#include "platform/input/Input.h"

#include <QQuickWindow>

namespace Dravik::VelantoConnect {

namespace {

/// In a window of this width the altitude equals the markers' extent.
constexpr double ReferenceWidthPixels = 1920;

double AltitudeFor(Vector2d extent)
{
    // A single point, or several at the same place, has no extent to derive an altitude from.
    if (extent.IsZero())
        return MapSettings::SinglePinCameraViewAltitude();
    const double windowWidth = Input::Window() ? std::max(Input::Window()->width(), 1) : ReferenceWidthPixels;
    // A window half as wide doubles the altitude: an extent of 300 by 200 at 960 pixels gives 300
    // * 1920 / 960 = 600.
    return std::max(extent.x, extent.y) * ReferenceWidthPixels / windowWidth;
}

} // namespace

std::optional<Vector3> GetCameraTransformForMarkers(const std::vector<MarkerPtr>& gostergeGrubu)
{
    GroundBounds bounds;
    for (const MarkerPtr& marker : gostergeGrubu) {
        for (const Vector2 point : marker->Coordinates)
            bounds.Include(point);
    }
    if (bounds.IsEmpty())
        return std::nullopt;
    return Vector3(Vector3d{bounds.Center().x, AltitudeFor(bounds.Size()), bounds.Center().y});
}

Vector3 GetCameraTransformForScene(const SceneData& scene)
{
    if (!scene.MapData->ForcedCamera.IsZero())
        return scene.MapData->ForcedCamera;
    return GetCameraTransformForMarkers(scene.MapData->MapMarkers).value_or(CameraRig::StartPose());
}

} // namespace Dravik::VelantoConnect
