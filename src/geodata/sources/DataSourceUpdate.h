#pragma once

#include "geodata/filters/FilterLists.h"
#include "model/Records.h"
#include "platform/loop/Task.h"

namespace Dravik::VelantoConnect {

/// The scene that a link points at, from the cache or the data server. Null, after a warning, when it cannot
/// be had.
Task<ScenePtr> GetSourceScene(int sceneId);

/// The filters that the link's layer offers, with those that the link uses in place of their namesakes.
Task<std::optional<FilterLists>> GetAvailableFilters(DataSourcePtr source);
/// Makes those of the filters that have a condition the link's own.
void ApplyFilters(DataSource& source, const FilterLists& filters);

/// Queries the link's layer inside each marker of its `ParentScene`. The last link of that scene adds a scene
/// for each feature to the scene's group. An earlier one adds a sub-group for each polygon that it finds,
/// with a scene that carries the remaining links. A failure is shown or logged, and ends only this link.
Task<> UpdateDataSource(DataSourcePtr source);

/// Has the open scene's row show its data sources anew.
void UpdateActiveSceneRow();

} // namespace Dravik::VelantoConnect
