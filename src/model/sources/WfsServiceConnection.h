#pragma once

#include "model/sources/Filters.h"

namespace Dravik::VelantoConnect {

enum class DataSourceType { None = 0, MapMarkers = 1, GroupingPolygons = 2, DataTables = 4 };

/// What of a generated scene a WFS attribute can fill.
enum class VelantoAttribute {
    SceneName = 0,
    SceneDescription = 1,
    MarkerName = 2,
    SceneNote = 3,
    QueryTarget = 5,
    ImageQuery = 6,
};

/// A layer of a WFS service.
struct WfsFeatureType
{
    QString Name;
    QString Title;
    QString SRS;
    QString GeometryPropertyType;

    JSON_FIELDS(Name, Title, SRS, GeometryPropertyType)
};

/// Says that one WFS attribute fills one attribute of the generated scenes.
struct WfsAttributeAdaptor
{
    QString WfsAttributeName;
    /// For `ImageQuery`: the scene of the image data source.
    int ReferralSceneId = 0;
    VelantoConnect::VelantoAttribute VelantoAttribute = VelantoConnect::VelantoAttribute::SceneName;
    /// Part of the stored form only.
    FilterBase ConditionAdaptor;

    JSON_FIELDS(WfsAttributeName, ReferralSceneId, VelantoAttribute, ConditionAdaptor)

    bool Equals(const WfsAttributeAdaptor& other) const
    {
        return VelantoAttribute == other.VelantoAttribute && WfsAttributeName == other.WfsAttributeName;
    }
};

/// The WFS layer behind a source scene.
struct WfsServiceConnection
{
    /// Empty when the scene has no WFS setting.
    QString Url;
    WfsFeatureType FeatureType;
    std::vector<WfsAttributeAdaptor> AttributeAdaptors;
    DataSourceType Type = DataSourceType::None;
    QString OutputFormat = "KML";
    std::vector<DateFilterPtr> DateFilters;
    std::vector<NumberFilterPtr> NumberFilters;
    std::vector<TextFilterPtr> TextFilters;

    JSON_FIELDS(Url, FeatureType, AttributeAdaptors, Type, OutputFormat, DateFilters, NumberFilters,
                TextFilters)

    /// The temporary markers that the editor's preview of this layer shows.
    std::vector<MarkerPtr> PreviewMarkers;
    bool IsPreviewBusy = false;
};

} // namespace Dravik::VelantoConnect
