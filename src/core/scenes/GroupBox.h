#pragma once

#include "core/scenes/RowListModel.h"
#include "model/Forward.h"

namespace Dravik::VelantoConnect {

class GroupListView;

/// A row of the group column. The rows of its subgroups exist only while they are shown.
class GroupBox : public RecordRow
{
    Q_OBJECT
    Q_PROPERTY(QString name READ Name)
    Q_PROPERTY(int depth READ Depth)
    Q_PROPERTY(bool selected READ IsSelected)
    Q_PROPERTY(bool hasSubgroups READ HasSubgroups)
    Q_PROPERTY(bool expanded READ IsSubgroupsVisible)

public:
    /// Binds the row to its group, and links the group to the row and to its parent.
    GroupBox* InitAsExistingGroup(GroupListView* list, GroupPtr group, const GroupPtr& parentGroup);

    const GroupPtr& Group() const { return m_group; }
    GroupListView* List() const { return m_list; }
    const std::vector<GroupBox*>& SubgroupBoxes() const { return m_subgroupBoxes; }

    /// In upper case outside the editor.
    QString Name() const;
    /// 1 at the top level.
    int Depth() const;
    bool CanHaveSubgroups() const;
    bool HasSubgroups() const;
    bool IsSubgroupsVisible() const { return m_isSubgroupsVisible; }
    bool IsSelected() const { return m_isSelected; }

    void SetSelected(bool selected);
    /// Hide and then show to rebuild the rows after the subgroups have changed.
    void SetSubgroupsVisibility(bool visible);
    /// Activates the group; a click on the active group goes one level up.
    void OnLeftClicked();
    void OnClicked_Copy();
    /// The column calls it for every row when the active group has changed.
    virtual void OnGroupChanged() {}

    Q_INVOKABLE void click();
    Q_INVOKABLE void toggleSubgroups();

private:
    friend class GroupListView;

    void DestroySubgroupBoxes();
    void Destroy();

    GroupPtr m_group;
    GroupListView* m_list = nullptr;
    std::vector<GroupBox*> m_subgroupBoxes;
    bool m_isSubgroupsVisible = false;
    bool m_isSelected = false;
};

} // namespace Dravik::VelantoConnect
