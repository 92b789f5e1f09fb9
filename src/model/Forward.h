#pragma once

#include <memory>

/// The records that are shared by reference. A pointer field of a record is never null unless it says so.
namespace Dravik::VelantoConnect {

struct DataSource;
struct DateFilter;
struct DFile;
struct FilterBase;
struct GroupData;
struct MapData;
struct MapMarkerData;
struct MediaBoxData;
struct NumberFilter;
struct PresentData;
struct SceneData;
struct TextFilter;
struct WfsServiceConnection;

using DataSourcePtr = std::shared_ptr<DataSource>;
using DateFilterPtr = std::shared_ptr<DateFilter>;
using DFilePtr = std::shared_ptr<DFile>;
using FilterPtr = std::shared_ptr<FilterBase>;
using GroupPtr = std::shared_ptr<GroupData>;
using MapDataPtr = std::shared_ptr<MapData>;
using MarkerPtr = std::shared_ptr<MapMarkerData>;
using MediaBoxPtr = std::shared_ptr<MediaBoxData>;
using NumberFilterPtr = std::shared_ptr<NumberFilter>;
using PresentPtr = std::shared_ptr<PresentData>;
using ScenePtr = std::shared_ptr<SceneData>;
using TextFilterPtr = std::shared_ptr<TextFilter>;
using WfsSettingPtr = std::shared_ptr<WfsServiceConnection>;

} // namespace Dravik::VelantoConnect
