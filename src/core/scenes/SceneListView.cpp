/*
 * Switches the active scene that the columns share, and keeps a column's rows in step with the
 * active group. A change of scene sets the static scene, then its group, and then raises events to
 * which each column attached itself in its constructor: a new group rebuilds the rows, a new scene
 * refreshes them. The model gets a filtered copy of `m_boxes`, so a change to `m_boxes` has to be
 * followed by `ShowRows`.
 */
#include "core/scenes/SceneListView.h"

#include "core/scenes/GroupListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "model/tree/PresentData.h"

namespace Dravik::VelantoConnect {

namespace {

/// The stored numbers are compared as they are, also the -1 that stands for the presentation's base map.
bool ChangesBaseMap(const ScenePtr& from, const ScenePtr& to)
{
    // Without a previous scene the presentation's own map type counts, so `ActivePresent` must be
    // set by the time this runs.
    const int before = from ? from->MapData->MapType : Static::ActivePresent->Properties.MapType;
    return !to || to->MapData->MapType != before;
}

} // namespace

void SceneListView::SetActiveScene(ScenePtr scene)
{
    if (scene == s_activeScene)
        return;
    if (!Static::ActivePresent) {
        GroupListView::ForgetActiveGroupAndScene();
        return;
    }

    // Has to be worked out before `s_activeScene` is replaced, as it compares the old scene with
    // the new one.
    const bool baseMapChanges = ChangesBaseMap(s_activeScene, scene);
    EventManager::OnSceneChangeStarted.Raise();
    s_activeScene = scene;
    if (scene)
        GroupListView::SetActiveGroup(scene->ParentGroup.lock());
    if (baseMapChanges)
        EventManager::OnSceneMapTypeChanged.Raise();
    EventManager::OnSceneChanged.Raise();
    EventManager::OnSceneChangeEnded.Raise();
}

SceneListView::SceneListView(RowTemplate<SceneBox> rowTemplate, QObject* parent)
    : RowColumn(*rowTemplate.Type, parent)
    , m_rowTemplate(rowTemplate)
{
    EventManager::OnGroupChanged.Attach(this, &SceneListView::OnGroupChanged);
    EventManager::OnSceneChanged.Attach(this, &SceneListView::OnSceneChanged);
}

SceneBox* SceneListView::AddExistingScene(const ScenePtr& scene, const GroupPtr& parentGroup, int index)
{
    SceneBox* box = MakeRow(scene, parentGroup);
    Place(m_boxes, box, index);
    ShowRows();
    return box;
}

void SceneListView::RemoveSceneBox(SceneBox* box)
{
    // A row that this column doesn't hold is left alone, so a second removal does nothing.
    if (std::erase(m_boxes, box) == 0)
        return;
    box->Destroy();
    ShowRows();
}

void SceneListView::UpdateViews()
{
    Rows()->UpdateAllRows();
    if (const auto* box = s_activeScene ? LinkedView<SceneBox>(s_activeScene->SceneBox) : nullptr)
        ScrollToCenter(*box);
}

void SceneListView::OnGroupChanged()
{
    // The member is already empty while the old rows are destroyed.
    for (SceneBox* box : std::exchange(m_boxes, {}))
        box->Destroy();

    const GroupPtr group = GroupListView::ActiveGroup();
    if (group) {
        for (const ScenePtr& scene : group->Scenes)
            m_boxes.push_back(MakeRow(scene, group));
    }
    ShowRows();

    const bool isShown = group && IsShownFor(*group);
    // Going from one shown group to another emits nothing.
    if (std::exchange(m_isShown, isShown) != isShown)
        emit shownChanged();
    UpdateViews();
}

SceneBox* SceneListView::MakeRow(const ScenePtr& scene, const GroupPtr& parentGroup)
{
    return m_rowTemplate.Make()->AddAsExistingScene(this, scene, parentGroup);
}

void SceneListView::ShowRows()
{
    std::vector<RecordRow*> rows(m_boxes.begin(), m_boxes.end());
    std::erase_if(rows, std::mem_fn(&RecordRow::IsFilteredOut));
    Rows()->SetRows(std::move(rows));
}

} // namespace Dravik::VelantoConnect
