/*
 * Fills the group around a scene with features fetched from a linked WFS source, and edits the
 * filters of such a link. An update loads the source's scene from the cache or the server, queries
 * the service once for each marker of the parent scene and then adds what was found. For the last
 * link the found scenes go straight into the group; for an earlier one each found polygon becomes
 * a group whose scene carries the other links. Filter edits change only the link and its display
 * and start no update.
 */
#include "geodata/sources/DataSourceUpdate.h"

#include "core/scenes/SceneListView.h"
#include "core/text/STR.h"
#include "geodata/filters/FilterEditing.h"
#include "geodata/wfs/WfsScenes.h"
#include "map/camera/EditorCamera.h"
#include "model/DCache.h"
#include "model/tree/ViewLinks.h"
#include "platform/system/Log.h"
#include "server/data/DataServer.h"
#include "storage/editing/Unlinking.h"
#include "storage/forms/ReceivedForms.h"
#include "ui/Araclar.h"

#include <QScopeGuard>

namespace Dravik::VelantoConnect {

namespace {

// Keeps the offered list and its order, but puts the active filter in place of an offered one with
// the same name, so conditions already set show up again. Active filters that are no longer
// offered drop out.
template <typename Filter>
std::vector<Filter> WithActive(std::vector<Filter> offered, const std::vector<Filter>& active)
{
    for (Filter& filter : offered) {
        const auto namesake =
            std::ranges::find_if(active, [&](const Filter& used) { return used->Name == filter->Name; });
        if (namesake != active.end())
            filter = *namesake;
    }
    return offered;
}

template <typename Filter>
void KeepConditions(std::vector<Filter>& active, std::vector<Filter> filters)
{
    std::erase_if(filters, [](const Filter& filter) { return !filter->HasValue(); });
    // The list is copied into place, not moved, because it is still needed for the comparison with
    // the old one. An unchanged list marks nothing.
    if (std::exchange(active, filters) != filters)
        MarkPresentationChanged();
}

void EnableCamera(bool enabled)
{
    if (EditorCamera* camera = EditorCamera::Instance())
        camera->SetEnabled(enabled);
}

// Asks for one polygon after the other. A single failure discards what earlier polygons gave, so
// the caller sees either the full result or none. The arguments are held by value so that they
// last through the waits.
Task<std::optional<std::vector<ScenePtr>>> CollectScenes(DataSourcePtr source, WfsSettingPtr setting,
                                                         std::vector<MarkerPtr> polygons)
{
    const std::vector<FilterPtr> filters =
        FilterLists{source->ActiveDateFilters, source->ActiveNumberFilters, source->ActiveTextFilters}.All();
    std::vector<ScenePtr> collected;
    for (const MarkerPtr& polygon : polygons) {
        const auto scenes = co_await GetWfsScenes(setting, polygon->Coordinates, filters);
        if (!scenes) {
            Log::Error("Error while generating WFS scenes");
            Araclar::uyariPenceresi(STR::Format("\"{0}\" WFS servisinden \"{1}\" poligonu içerisindeki "
                                                "veriler \"{2}\" özelliğiyle edinilemedi",
                                                setting->Url, polygon->Name, setting->FeatureType.Name));
            co_return std::nullopt;
        }
        std::ranges::copy(*scenes, std::back_inserter(collected));
    }
    co_return collected;
}

/// False when the server gives the scene no id.
Task<bool> AddScene(ScenePtr scene, GroupPtr group, bool disablePolygonFill)
{
    const std::vector<MarkerPtr>& markers = scene->MapData->MapMarkers;
    // A scene without markers is skipped, not failed, so the caller carries on with the next one.
    if (markers.empty()) {
        Log::Warning("No markers in scene: " + scene->Name);
        co_return true;
    }
    // The id is obtained before the group is touched, so a refused scene leaves no trace in it.
    if (scene->Id == 0) {
        scene->Id = co_await ReserveSceneId(scene->Name);
        if (scene->Id == 0) {
            Araclar::uyariPenceresi(STR::ServerConnectionError());
            co_return false;
        }
    }

    for (const MarkerPtr& marker : markers) {
        if (disablePolygonFill && marker->MarkerType == MarkerType::Polygon)
            marker->Color = Color::Clear();
    }
    // A nameless scene takes the name of its first marker, which the check above guarantees to
    // exist.
    if (scene->Name.isEmpty())
        scene->Name = markers.front()->Name;
    // The scene refers back to its group only weakly, so the two do not keep each other alive.
    scene->ParentGroup = group;
    group->Scenes.push_back(scene);
    Log::Info("Scene Added: " + scene->Name);
    co_return true;
}

// With the links A, B and C, updating A gives scenes that carry B and C. Found points and paths
// are passed over, since only a polygon can bound a further query.
void AddGroupPerPolygon(const SceneData& found, const GroupPtr& parent,
                        const std::vector<DataSourcePtr>& remainingLinks)
{
    for (const MarkerPtr& polygon : found.MapData->MapMarkers) {
        if (polygon->MarkerType != MarkerType::Polygon)
            continue;
        const ScenePtr scene = ToSceneData(polygon, found.UserId);
        scene->ExtraData.IsDataBinded = true;
        scene->ExtraData.DataSources = remainingLinks;

        const GroupPtr group = parent->Groups.emplace_back(ToGroupData(scene));
        group->ParentGroup = parent;
        group->LinkChildren();
        Log::Info("Data Group Added: " + group->Name);
    }
}

} // namespace

Task<ScenePtr> GetSourceScene(int sceneId)
{
    // A cached scene is returned without asking the server again. Only successes are stored, so a
    // source that failed is tried anew at the next call.
    if (const auto cached = DCache::DataSourceScenes.find(sceneId); cached != DCache::DataSourceScenes.end())
        co_return cached->second;

    const auto reply = co_await Process(DataServer_GetScene{sceneId});
    if (!reply || !reply->Scene) {
        Araclar::uyariPenceresi(STR::Format(STR::CannotAccessToDataSource(), sceneId));
        co_return nullptr;
    }
    const ScenePtr scene = co_await GetForEditCoroutine(*reply->Scene);
    if (scene)
        DCache::DataSourceScenes[sceneId] = scene;
    else
        Araclar::uyariPenceresi(STR::Format(STR::ErrorOnReformattingDataSource(), sceneId));
    co_return scene;
}

Task<std::optional<FilterLists>> GetAvailableFilters(DataSourcePtr source)
{
    const ScenePtr scene = co_await GetSourceScene(source->SceneId);
    if (!scene)
        co_return std::nullopt;
    // The reference points into the scene, which the local pointer keeps alive. The source's scene
    // must have a WFS setting.
    const WfsServiceConnection& setting = *scene->ExtraData.WfsSetting;
    co_return FilterLists{WithActive(setting.DateFilters, source->ActiveDateFilters),
                          WithActive(setting.NumberFilters, source->ActiveNumberFilters),
                          WithActive(setting.TextFilters, source->ActiveTextFilters)};
}

void ApplyFilters(DataSource& source, const FilterLists& filters)
{
    // Each kind is compared on its own, and the row is refreshed below even if none of them
    // changed.
    KeepConditions(source.ActiveDateFilters, filters.Dates);
    KeepConditions(source.ActiveNumberFilters, filters.Numbers);
    KeepConditions(source.ActiveTextFilters, filters.Texts);
    UpdateActiveSceneRow();
}

void UpdateActiveSceneRow()
{
    const ScenePtr& scene = SceneListView::ActiveScene();
    // Without an open scene, or without a row linked to it, there is nothing to refresh.
    if (IRecordRow* row = scene ? LinkedView<IRecordRow>(scene->SceneBox) : nullptr)
        row->UpdateView();
}

Task<> UpdateDataSource(DataSourcePtr source)
{
    // Locking both links keeps the scene and its group alive through the waits below. A source
    // whose scene or group is gone ends the update silently.
    const ScenePtr parentScene = source->ParentScene.lock();
    const GroupPtr group = parentScene ? parentScene->ParentGroup.lock() : nullptr;
    if (!group)
        co_return;
    EnableCamera(false);
    // The guard turns the camera back on however the coroutine ends, by an early return or an
    // exception. It looks the camera up again, since the one disabled above may be gone by then.
    const auto enableCamera = qScopeGuard([] { EnableCamera(true); });

    const ScenePtr sourceScene = co_await GetSourceScene(source->SceneId);
    if (!sourceScene)
        co_return Log::Warning("Source Scenes Not Found!");
    const WfsSettingPtr setting = sourceScene->ExtraData.WfsSetting;
    if (setting->Url.isEmpty())
        co_return Log::Error("ERROR: CANNOT USE DATA SOURCES WITHOUT WFS SETUP AT THE MOMENT");

    std::vector<DataSourcePtr> otherLinks = parentScene->GetDataSources();
    // This has to be settled before the source is erased from the list. With A, B and C only C
    // counts as last; updating B leaves A and C.
    const bool isLastLink = !otherLinks.empty() && otherLinks.back() == source;
    std::erase(otherLinks, source);

    const auto scenes = co_await CollectScenes(source, setting, parentScene->MapData->MapMarkers);
    // A failed collection counts as an empty one here, as its error has already been shown.
    for (const ScenePtr& scene : scenes.value_or(std::vector<ScenePtr>())) {
        if (!isLastLink)
            AddGroupPerPolygon(*scene, group, otherLinks);
        else if (!co_await AddScene(scene, group, source->DisablePolygonFill))
            co_return;
    }
}

} // namespace Dravik::VelantoConnect
