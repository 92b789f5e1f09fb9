#include "editor/header/EditorBaslikModulu.h"

#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "editor/mapping/EditorHaritaModulu.h"
#include "editor/markerlist/GostergeModulu.h"
#include "editor/markerlist/MarkerListView.h"
#include "editor/properties/SceneDetailModules.h"
#include "map/markers/MapMarker.h"
#include "model/DCache.h"
#include "model/Records.h"

namespace Dravik::VelantoConnect {

EditorBaslikModulu::EditorBaslikModulu()
{
    DCache::ResetShortTermCaches();
    GroupListView::ClearActiveGroups();
    Static::ActiveMapMarkerSelections().clear();
    SceneListView::ActiveSceneSelections.clear();
    GroupListView::SetActiveGroup(nullptr);
    SceneListView::SetActiveScene(nullptr);

    EventManager::OnSceneChanged.Attach(this, &EditorBaslikModulu::onRefresh, SceneChangedOrder::DrawScene);
}

void EditorBaslikModulu::SetPOIVisibility(bool visible)
{
    for (MapMarker* marker : EditorHaritaModulu::ActivePOIs())
        marker->SetVisibility(visible);
}

void EditorBaslikModulu::onRefresh()
{
    SceneNameModule::Refresh();
    EditorHaritaModulu::Refresh();
    SceneDescriptionModule::Refresh();
    GostergeModulu::Refresh();
    SceneNotesModule::Refresh();
    MarkerListView::Instance()->UpdateView();
    if (const ScenePtr scene = SceneListView::ActiveScene())
        SetPOIVisibility(scene->ExtraData.POIVisibility);
}

} // namespace Dravik::VelantoConnect
