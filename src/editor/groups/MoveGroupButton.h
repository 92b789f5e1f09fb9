#pragma once

#include "core/scenes/GroupListView.h"
#include "editor/columns/RowMove.h"

namespace Dravik::VelantoConnect {

/// Moves a group next to any other group whose row is shown. Levels that come to lie too deep are folded.
class MoveGroupButton : public RowMove
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The group column has one")

public:
    explicit MoveGroupButton(GroupListView& column)
        : RowMove(column)
        , m_column(column)
    {}

    /// Folds the row, so that the group cannot be put into itself.
    void Hazirla(GroupBox& row);
    bool Carries(const GroupPtr& group) const { return IsMoving() && group == m_group; }
    int Indent() const override;

private:
    struct Place
    {
        GroupPtr Parent;
        std::ptrdiff_t Index = 0;
    };

    Place TargetedPlace() const;
    void Confirmed_MoveHere() override;
    void OnCancelled() override;

    GroupListView& m_column;
    GroupPtr m_group;
    bool m_wasExpanded = false;
};

} // namespace Dravik::VelantoConnect
