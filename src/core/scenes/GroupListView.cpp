/*
 * Turns the tree of groups into a flat list of rows and into an ordered list of scenes. The active
 * group, its path and the scene index are static and thus shared, while rows and sequence belong
 * to one column. A change of the active group updates the path first and then raises an event,
 * which the column passes on to its rows. Changes to the row tree become visible only through
 * `ShowRows`.
 */
#include "core/scenes/GroupListView.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "model/tree/PresentData.h"

#include <unordered_set>

namespace Dravik::VelantoConnect {

void GroupListView::SetActiveGroup(GroupPtr group)
{
    if (group == s_activeGroup)
        return;
    if (!Static::ActivePresent) {
        ForgetActiveGroupAndScene();
        return;
    }

    s_activeGroup = std::move(group);
    // Listeners may read the path, so it is refreshed before the event is raised.
    RefreshActiveGroups(s_activeGroup);
    EventManager::OnGroupChanged.Raise();
}

void GroupListView::RefreshActiveGroups(GroupPtr group)
{
    ClearActiveGroups();
    const int depth = group ? group->GroupDepth() : 0;
    if (depth > GroupData::MaxDepth)
        return;
    // Fills from the deepest level upwards: for a group at depth 2, slot 1 gets the group, slot 0
    // its parent, and slot 2 stays null. The parent is locked before `exchange` replaces `group`.
    for (int level = depth - 1; level >= 0; --level)
        s_activeGroups[level] = std::exchange(group, group->ParentGroup.lock());
}

void GroupListView::ForgetActiveGroupAndScene()
{
    s_activeGroup = nullptr;
    SceneListView::s_activeScene = nullptr;
}

GroupListView::GroupListView(RowTemplate<GroupBox> rowTemplate, QObject* parent)
    : RowColumn(*rowTemplate.Type, parent)
    , m_rowTemplate(rowTemplate)
{
    EventManager::OnGroupChanged.Attach(this, &GroupListView::OnGroupChanged);
    EventManager::OnSceneChanged.Attach(
        this, [this] { UpdateSceneIndexFor(SceneListView::ActiveScene()); }, SceneChangedOrder::Sequence);
}

void GroupListView::Start()
{
    RebuildRows();
    RefreshSequence();
}

void GroupListView::OnGroupChanged()
{
    NotifyRows(m_topLevelBoxes);
}

// The vector is taken by value, so a row may change its column's lists while this loop runs.
void GroupListView::NotifyRows(std::vector<GroupBox*> boxes)
{
    // Parents come first, so the rows that one of them opens are told as well.
    for (GroupBox* box : boxes) {
        box->OnGroupChanged();
        NotifyRows(box->m_subgroupBoxes);
    }
}

GroupBox* GroupListView::CreateGroupBox(const GroupPtr& group, const GroupPtr& parentGroup, int index)
{
    auto* parentBox = LinkedView<GroupBox>(parentGroup->GroupBox);
    // The root never has a row of its own, so a missing row is accepted only there.
    if (!parentGroup->IsRoot && !parentBox)
        return nullptr;

    GroupBox* box = MakeRow(group, parentGroup);
    // Below a collapsed parent the row is stored but not shown; expanding the parent replaces it
    // with a new one.
    Place(parentGroup->IsRoot ? m_topLevelBoxes : parentBox->m_subgroupBoxes, box, index);
    ShowRows();
    return box;
}

void GroupListView::RemoveGroupBox(GroupBox* box)
{
    std::erase(m_topLevelBoxes, box);
    // Each row is a direct child of the column whatever its depth, so this search also reaches the
    // parent row that lists `box`.
    for (GroupBox* other : findChildren<GroupBox*>(Qt::FindDirectChildrenOnly))
        std::erase(other->m_subgroupBoxes, box);
    box->Destroy();
    ShowRows();
    // Rows that stay in place are not read again by `ShowRows`, yet a parent's `hasSubgroups` may
    // have changed.
    Rows()->UpdateAllRows();
}

void GroupListView::RebuildRows()
{
    for (GroupBox* box : std::exchange(m_topLevelBoxes, {}))
        box->Destroy();
    if (Static::ActivePresent) {
        const GroupPtr& root = Static::ActivePresent->RootGroup;
        // Set before any row is made, since clicks and `CreateGroupBox` recognise the top level by
        // this flag.
        root->IsRoot = true;
        for (const GroupPtr& group : root->Groups)
            m_topLevelBoxes.push_back(MakeRow(group, root));
    }
    ShowRows();
}

GroupBox* GroupListView::MakeRow(const GroupPtr& group, const GroupPtr& parentGroup)
{
    return m_rowTemplate.Make()->InitAsExistingGroup(this, group, parentGroup);
}

void GroupListView::CollectRows(const std::vector<GroupBox*>& boxes, std::vector<RecordRow*>& rows)
{
    for (GroupBox* box : boxes) {
        // A filtered row takes its whole branch with it, even if subgroups below it are not
        // filtered.
        if (box->IsFilteredOut)
            continue;
        rows.push_back(box);
        if (box->IsSubgroupsVisible())
            CollectRows(box->m_subgroupBoxes, rows);
    }
}

void GroupListView::ShowRows()
{
    std::vector<RecordRow*> rows;
    CollectRows(m_topLevelBoxes, rows);
    Rows()->SetRows(std::move(rows));
}

void GroupListView::UpdateSceneIndexFor(const ScenePtr& scene)
{
    const auto found = std::ranges::find(m_sequence, scene);
    s_currentSceneIndex = found == m_sequence.end() ? -1 : static_cast<int>(found - m_sequence.begin());
}

void GroupListView::RefreshSequence()
{
    // The ready flag is left alone here; `FillSequence` sets it once there is a presentation to
    // read.
    m_sequence.clear();
    s_currentSceneIndex = -1;
}

void GroupListView::FillSequence(HiddenScenes hiddenScenes)
{
    if (!Static::ActivePresent)
        return;
    m_sequence = SequenceOf(*Static::ActivePresent, hiddenScenes);
    m_isSequenceReady = true;
}

std::vector<ScenePtr> GroupListView::SequenceOf(const PresentData& present, HiddenScenes hiddenScenes)
{
    std::vector<ScenePtr> sequence;
    present.RootGroup->IsRoot = true;
    AppendSubgroupsOf(present.RootGroup, GroupData::MaxDepth, hiddenScenes, sequence);
    return sequence;
}

void GroupListView::AppendSubgroupsOf(const GroupPtr& parent, int levelsLeft, HiddenScenes hiddenScenes,
                                      std::vector<ScenePtr>& sequence)
{
    // The level count bounds the recursion, so groups nested deeper than `MaxDepth` add no scenes.
    if (levelsLeft == 0)
        return;
    for (const GroupPtr& group : parent->Groups) {
        group->ParentGroup = parent;
        const std::unordered_set<int> hiddenIds(group->DisabledScenes.begin(), group->DisabledScenes.end());
        for (const ScenePtr& scene : group->Scenes) {
            // The parent link is set for hidden scenes too, before they are skipped.
            scene->ParentGroup = group;
            if (hiddenScenes == HiddenScenes::Include || !hiddenIds.contains(scene->Id))
                sequence.push_back(scene);
        }
        AppendSubgroupsOf(group, levelsLeft - 1, hiddenScenes, sequence);
    }
}

void GroupListView::ChangeScene(bool forward)
{
    if (!m_isSequenceReady)
        RefreshSequence();
    // `clamp` needs an upper bound of at least 0, which an empty sequence would not give.
    if (m_sequence.empty())
        return;

    const int last = static_cast<int>(m_sequence.size()) - 1;
    // From -1 a step in either direction lands on 0; with five scenes, a step forward from 4 stays
    // at 4.
    s_currentSceneIndex = std::clamp(s_currentSceneIndex + (forward ? 1 : -1), 0, last);
    SceneListView::SetActiveScene(m_sequence[s_currentSceneIndex]);
}

} // namespace Dravik::VelantoConnect
