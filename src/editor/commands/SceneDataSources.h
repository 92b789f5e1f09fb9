#pragma once

#include "model/Forward.h"

namespace Dravik::VelantoConnect {

/// The window in which a scene gets its data sources, and the rules for their order.
struct SceneDataSources
{
    static void ShowWindow(const ScenePtr& scene);
    /// Grouping sources stand before marker sources. A toast tells what the new source will do, or why it is
    /// refused.
    static bool CanAdd(const SceneData& scene, const DataSource& source);
};

} // namespace Dravik::VelantoConnect
