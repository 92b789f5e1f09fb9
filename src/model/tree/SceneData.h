#pragma once

#include "model/FileTime.h"
#include "model/media/MediaBoxData.h"
#include "model/sources/DataSource.h"
#include "model/tree/MapData.h"

namespace Dravik::VelantoConnect {

/// A set of flags.
enum class SceneAnimationType { None = 0, Cloud = 1 };

constexpr bool HasFlag(SceneAnimationType flags, SceneAnimationType flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

struct SceneExtraData
{
    /// A linked copy: it shares its server id with the scene it was made from.
    bool IsConnected = false;
    /// Generated from a data source, and replaced by the next refresh.
    bool IsDataBinded = false;
    SceneAnimationType AnimationType = SceneAnimationType::None;
    float AnimationSpeed = 1;
    /// In seconds.
    float AnimationDelay = 0;
    bool POIVisibility = true;
    WfsSettingPtr WfsSetting = std::make_shared<WfsServiceConnection>();
    std::vector<DataSourcePtr> DataSources;
    /// Media box ids in showing order, which the server does not keep by itself.
    std::vector<int> MediaSorting;

    JSON_FIELDS(IsConnected, IsDataBinded, AnimationType, AnimationSpeed, AnimationDelay, POIVisibility,
                WfsSetting, DataSources, MediaSorting)

    SceneExtraData GetNew() const;
    SceneExtraData GetLinked() const;
};

/// One view of a presentation: a map with markers, a gallery and texts.
struct SceneData : Dated<SceneData>
{
    /// The id on the data server; 0 until the server has numbered the scene.
    int Id = 0;
    int UserId = 0;
    QString Name;
    std::int64_t Date = FileTime::Now();
    QString Description;
    QString Notes;
    std::vector<MediaBoxPtr> Medias;
    MapDataPtr MapData = std::make_shared<VelantoConnect::MapData>();
    std::vector<QString> ExternalLinks;
    SceneExtraData ExtraData;

    JSON_FIELDS(Id, UserId, Name, Date, Description, Notes, Medias, MapData, ExternalLinks, ExtraData)

    std::weak_ptr<GroupData> ParentGroup;
    /// The row in the editor's scene list, an `IRecordRow`.
    QPointer<QObject> SceneBox;
    /// Groups list hidden scenes by id. An imported scene has none yet, so it remembers that itself.
    bool HideOnceNumbered = false;

    int CompareTo(const SceneData& other) const;

    bool IsDataSource() const { return !ExtraData.DataSources.empty(); }
    bool IsFiltered() const;
    std::vector<DataSourcePtr>& GetDataSources() { return ExtraData.DataSources; }
    void AddDataSource(DataSourcePtr source) { ExtraData.DataSources.push_back(std::move(source)); }
    void RemoveDataSource(const DataSourcePtr& source);

    /// Takes every stored field, sharing the other's records; the links stay.
    void ApplyData(const SceneData& other);
    /// A copy that stands for the same scene on the server and shares this one's map data.
    ScenePtr GetLinked() const;
    /// An independent copy under an id that the server has handed out.
    ScenePtr GetRenewed(int newId, int ownerId) const;

    /// Appends the icons of the map, then the files of the gallery.
    void GetDFiles(std::vector<DFilePtr>& files) const;
    void ClearTriangles() { MapData->ClearTriangles(); }
    void PrepareTriangles() { MapData->PrepareTriangles(); }
};

/// A new scene that holds these very markers.
ScenePtr ToSceneData(std::vector<MarkerPtr> markers, const QString& sceneName, int ownerId);
ScenePtr ToSceneData(const MarkerPtr& marker, int ownerId);

} // namespace Dravik::VelantoConnect
