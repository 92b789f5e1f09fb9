/*
 * Connects one group record to its row and turns clicks into changes of the active group.
 * Expanding creates child rows through the owning column, and collapsing destroys them, after
 * which the column collects its visible rows again. The record points back to its row, so binding
 * and destroying must keep that link right.
 */
#include "core/scenes/GroupBox.h"

#include "core/clipboard/Clipboard.h"
#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "core/text/StringExtensions.h"
#include "model/tree/GroupData.h"

namespace Dravik::VelantoConnect {

GroupBox* GroupBox::InitAsExistingGroup(GroupListView* list, GroupPtr group, const GroupPtr& parentGroup)
{
    setParent(list);
    m_list = list;
    m_group = std::move(group);
    m_group->GroupBox = this;
    m_group->ParentGroup = parentGroup;
    // A row made after the group became active has missed that change, so it reads the state here.
    m_isSelected = m_group == GroupListView::ActiveGroup();
    return this;
}

QString GroupBox::Name() const
{
    return Static::IsEditor ? m_group->Name : StringExtensions::ToUpperLocal(m_group->Name);
}

int GroupBox::Depth() const
{
    return m_group->GroupDepth();
}

bool GroupBox::CanHaveSubgroups() const
{
    return Depth() < GroupData::MaxDepth;
}

bool GroupBox::HasSubgroups() const
{
    return !m_group->Groups.empty();
}

void GroupBox::SetSelected(bool selected)
{
    if (std::exchange(m_isSelected, selected) != selected)
        UpdateView();
}

void GroupBox::SetSubgroupsVisibility(bool visible)
{
    // Showing needs at least one subgroup, but hiding works even after the last subgroup is gone.
    if (visible == m_isSubgroupsVisible || (visible && !HasSubgroups()))
        return;

    // The flag must be set before `ShowRows`, which descends only into rows that are marked as
    // expanded.
    m_isSubgroupsVisible = visible;
    DestroySubgroupBoxes();
    if (visible) {
        for (const GroupPtr& subgroup : m_group->Groups)
            m_subgroupBoxes.push_back(m_list->MakeRow(subgroup, m_group));
    }
    m_list->ShowRows();
    UpdateView();
}

void GroupBox::OnLeftClicked()
{
    const GroupPtr parent = m_group->ParentGroup.lock();
    // With B inside top-level A, a click on active B activates A, and a click on active A leaves
    // no group active, because the parent of A is the root.
    if (m_group != GroupListView::ActiveGroup()) {
        GroupListView::SetActiveGroup(m_group);
    } else if (parent && !parent->IsRoot) {
        GroupListView::SetActiveGroup(parent);
    } else {
        GroupListView::SetActiveGroup(nullptr);
        if (Static::IsEditor)
            SceneListView::SetActiveScene(nullptr);
    }
}

void GroupBox::OnClicked_Copy()
{
    Clipboard::Copy(*m_group);
}

void GroupBox::click()
{
    Guarded([this] { OnLeftClicked(); });
}

void GroupBox::toggleSubgroups()
{
    SetSubgroupsVisibility(!m_isSubgroupsVisible);
}

void GroupBox::DestroySubgroupBoxes()
{
    // The member is emptied before the rows go, so it never lists a destroyed one.
    for (GroupBox* box : std::exchange(m_subgroupBoxes, {}))
        box->Destroy();
}

void GroupBox::Destroy()
{
    DestroySubgroupBoxes();
    // A newer row may have taken over the group, and its link must survive.
    if (m_group->GroupBox == this)
        m_group->GroupBox = nullptr;
    // Deletion waits for the event loop, because the list model still writes to its old rows in
    // the next `SetRows`.
    deleteLater();
}

} // namespace Dravik::VelantoConnect
