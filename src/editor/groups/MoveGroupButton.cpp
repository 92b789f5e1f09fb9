#include "editor/groups/MoveGroupButton.h"

#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "editor/columns/TreeLookup.h"
#include "editor/groups/EditorGroupListView.h"
#include "model/Records.h"
#include "storage/editing/TreeEditing.h"

namespace Dravik::VelantoConnect {

namespace {

bool LiesWithin(const GroupPtr& group, const GroupPtr& ancestor)
{
    return group && (group == ancestor || LiesWithin(group->ParentGroup.lock(), ancestor));
}

} // namespace

void MoveGroupButton::Hazirla(GroupBox& row)
{
    m_group = row.Group();
    m_wasExpanded = row.IsSubgroupsVisible();
    row.SetSubgroupsVisibility(false);
    Begin(m_group->Name);
}

void MoveGroupButton::OnCancelled()
{
    const GroupPtr group = std::exchange(m_group, nullptr);
    auto* row = LinkedView<GroupBox>(group->GroupBox);
    if (!row || !m_wasExpanded)
        return;
    row->SetSubgroupsVisibility(true);
    // Opens the rows below it that lead to the active group.
    EventManager::OnGroupChanged.Raise();
}

int MoveGroupButton::Indent() const
{
    return Static::ActivePresent ? TargetedPlace().Parent->GroupDepth() : 0;
}

MoveGroupButton::Place MoveGroupButton::TargetedPlace() const
{
    const auto* target = TargetedRow<GroupBox>();
    if (!target) {
        const GroupPtr root = Static::ActivePresent->RootGroup;
        return {root, std::ssize(root->Groups)};
    }
    // The gap below an open group lies before its first subgroup.
    if (IsAfterTarget() && !target->SubgroupBoxes().empty())
        return {target->Group(), 0};
    const GroupPtr parent = target->Group()->ParentGroup.lock();
    return {parent, IndexOf(parent->Groups, target->Group()) + IsAfterTarget()};
}

void MoveGroupButton::Confirmed_MoveHere()
{
    const GroupPtr group = std::exchange(m_group, nullptr);
    if (!IsInOpenTree(group))
        return;
    const Place place = TargetedPlace();
    if (LiesWithin(place.Parent, group))
        return;

    if (auto* row = LinkedView<GroupBox>(group->GroupBox))
        m_column.RemoveGroupBox(row);
    const auto index = Transfer(group, group->ParentGroup.lock()->Groups, place.Parent->Groups, place.Index);
    group->ParentGroup = place.Parent;
    group->FixHierarchyDepthOverflow();
    EditorGroupListView::ShowNewRow(group, static_cast<int>(index));
    Save(group);
    RebuildSequence(group->Scenes.empty() ? nullptr : group->Scenes.front());

    // The active group may have got other parents, or have been folded into one of them.
    GroupPtr active = GroupListView::ActiveGroup();
    while (active && !IsInOpenTree(active))
        active = active->ParentGroup.expired() ? group : active->ParentGroup.lock();
    GroupListView::SetActiveGroup(active);
    GroupListView::RefreshActiveGroups(active);
    EventManager::OnGroupChanged.Raise();
}

} // namespace Dravik::VelantoConnect
