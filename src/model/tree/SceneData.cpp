/*
 * Makes scenes from markers or from other scenes, at two depths of copying. A linked copy keeps
 * the server id and shares the map, while a renewed one starts as a linked copy and then gets its
 * own ids, map, sources and media boxes.
 */
#include "model/tree/SceneData.h"

#include "model/tree/NameOrder.h"

namespace Dravik::VelantoConnect {

SceneExtraData SceneExtraData::GetNew() const
{
    SceneExtraData copy = GetLinked();
    // GetLinked has just set this to true, so it has to be cleared afterwards.
    copy.IsConnected = false;
    for (DataSourcePtr& source : copy.DataSources)
        source = source->GetNew();
    return copy;
}

SceneExtraData SceneExtraData::GetLinked() const
{
    SceneExtraData copy = *this;
    copy.IsConnected = true;
    copy.IsDataBinded = false;
    return copy;
}

int SceneData::CompareTo(const SceneData& other) const
{
    return CompareNames(Name, other.Name);
}

bool SceneData::IsFiltered() const
{
    return std::ranges::any_of(ExtraData.DataSources, &DataSource::IsFiltered);
}

void SceneData::RemoveDataSource(const DataSourcePtr& source)
{
    auto& sources = ExtraData.DataSources;
    // Sources are matched by pointer, not by content, and an unknown one leaves the list as it is.
    if (const auto found = std::ranges::find(sources, source); found != sources.end())
        sources.erase(found);
}

void SceneData::ApplyData(const SceneData& other)
{
    // Only the fields named in JSON_FIELDS are assigned, so ParentGroup, SceneBox and
    // HideOnceNumbered keep their values.
    JsonFields() = other.JsonFields();
}

ScenePtr SceneData::GetLinked() const
{
    auto copy = std::make_shared<SceneData>();
    copy->ApplyData(*this);
    copy->Date = FileTime::Now();
    copy->ExtraData = ExtraData.GetLinked();
    for (MediaBoxPtr& box : copy->Medias)
        box = box->GetLinked();
    return copy;
}

ScenePtr SceneData::GetRenewed(int newId, int ownerId) const
{
    ScenePtr copy = GetLinked();
    copy->Id = newId;
    copy->UserId = ownerId;
    // Without this the new scene would still share the map layer that GetLinked passed on, and
    // marker edits would show in both.
    copy->MapData = MapData->GetNew();
    copy->ExtraData = ExtraData.GetNew();
    for (MediaBoxPtr& box : copy->Medias)
        box = box->GetNew();
    return copy;
}

void SceneData::GetDFiles(std::vector<DFilePtr>& files) const
{
    MapData->GetDFiles(files);
    for (const MediaBoxPtr& box : Medias)
        box->GetDFiles(files);
}

ScenePtr ToSceneData(std::vector<MarkerPtr> markers, const QString& sceneName, int ownerId)
{
    auto scene = std::make_shared<SceneData>();
    scene->Name = sceneName;
    scene->UserId = ownerId;
    // The markers are not copied, so a change to one is seen by its other holders too.
    scene->MapData->MapMarkers = std::move(markers);
    return scene;
}

ScenePtr ToSceneData(const MarkerPtr& marker, int ownerId)
{
    return ToSceneData({marker}, marker->Name, ownerId);
}

} // namespace Dravik::VelantoConnect
