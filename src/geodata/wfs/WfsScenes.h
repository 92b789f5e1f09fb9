#pragma once

#include "geodata/wfs/WfsAnswer.h"
#include "model/Records.h"

namespace Dravik::VelantoConnect {

/// A new scene for each feature of the layer that lies inside the polygon and passes the filters. Nothing
/// when the request fails or its answer is malformed.
Task<std::optional<std::vector<ScenePtr>>> GetWfsScenes(WfsSettingPtr setting, std::vector<Vector2> polygon,
                                                        std::vector<FilterPtr> filters);

/// A feature that lacks a filter's attribute does not pass.
bool CanPassFilters(const WfsFeature& feature, const std::vector<FilterPtr>& filters);

} // namespace Dravik::VelantoConnect
