#pragma once

#include "model/Forward.h"
#include "platform/math/Vector.h"

#include <optional>
#include <vector>

namespace Dravik::VelantoConnect {

/// The pose above the middle of the markers that shows them all. Nothing when they have no coordinate.
std::optional<Vector3> GetCameraTransformForMarkers(const std::vector<MarkerPtr>& gostergeGrubu);

/// The scene's own camera, or else the pose for its markers, or else the presentation's start camera.
Vector3 GetCameraTransformForScene(const SceneData& scene);

} // namespace Dravik::VelantoConnect
