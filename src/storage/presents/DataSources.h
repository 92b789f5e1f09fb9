#pragma once

#include "model/sources/DataSource.h"
#include "storage/presents/PresentResult.h"

namespace Dravik::VelantoConnect {

using DataSourcesCallback = std::function<void(const std::vector<DataSourcePtr>&)>;

/// Fetches the data-source presentation and lists the sources of the wanted kinds.
void GetMyDataSources(std::vector<DataSourceType> filter, DataSourcesCallback onSuccess,
                      TextCallback onFailed);
/// One link for each scene of each group of the wanted kinds.
std::vector<DataSourcePtr> PresentToDataSources(const std::vector<DataSourceType>& filter,
                                                const PresentData& editableDataSource);

/// Generates the content of one link, whose `ParentScene` is set. The layer that speaks WFS provides it.
using DataSourceUpdater = std::function<Task<>(DataSourcePtr)>;

/// Hides a scene that has data sources from the presenter and runs the first of them.
Task<> UpdateDataSources(ScenePtr scene, DataSourceUpdater updater);
/// Updates the first scene of each group, also of the groups that this adds on its way.
Task<> UpdateDataSources(GroupPtr group, DataSourceUpdater updater);
/// Removes the scenes and groups that an update needed only on its way, also after it was stopped.
void RemoveLeftoversOfUpdate(const PresentData& present);
/// Replaces all that was generated before, ends the progress overlay and reopens the editor. Other users'
/// scenes are left alone.
Task<> UpdateDataSourcesCoroutine(PresentPtr present, DataSourceUpdater updater);
/// Runs that on the progress overlay.
void UpdateDataSources(PresentPtr present, DataSourceUpdater updater);

} // namespace Dravik::VelantoConnect
