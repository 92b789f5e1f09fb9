#pragma once

#include "model/sources/WfsServiceConnection.h"
#include "model/tree/MapMarkerData.h"

namespace Dravik::VelantoConnect {

/// A scene's link to a source scene of the data-source presentation.
struct DataSource
{
    QString Name;
    DataSourceType Type = DataSourceType::None;
    VelantoConnect::MarkerType MarkerType = VelantoConnect::MarkerType::Point;
    bool DisablePolygonFill = false;
    int PresentId = 0;
    int GroupId = 0;
    int SceneId = 0;
    std::vector<DateFilterPtr> ActiveDateFilters;
    std::vector<NumberFilterPtr> ActiveNumberFilters;
    std::vector<TextFilterPtr> ActiveTextFilters;

    JSON_FIELDS(Name, Type, MarkerType, DisablePolygonFill, PresentId, GroupId, SceneId, ActiveDateFilters,
                ActiveNumberFilters, ActiveTextFilters)

    /// The consuming scene; set right before an update.
    std::weak_ptr<SceneData> ParentScene;

    bool IsFiltered() const
    {
        return !ActiveDateFilters.empty() || !ActiveNumberFilters.empty() || !ActiveTextFilters.empty();
    }

    /// A link to the same source, without filters or options.
    DataSourcePtr GetNew() const
    {
        return std::make_shared<DataSource>(DataSource{.Name = Name,
                                                       .Type = Type,
                                                       .MarkerType = MarkerType,
                                                       .PresentId = PresentId,
                                                       .GroupId = GroupId,
                                                       .SceneId = SceneId});
    }
};

} // namespace Dravik::VelantoConnect
