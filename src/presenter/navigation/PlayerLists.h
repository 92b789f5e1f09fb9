#pragma once

#include "core/scenes/GroupBox.h"
#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneBox.h"
#include "core/scenes/SceneListView.h"

namespace Dravik::VelantoConnect {

class PlayerGroupBox : public GroupBox
{
    Q_OBJECT
};

class PlayerSceneBox : public SceneBox
{
    Q_OBJECT
    Q_PROPERTY(bool selectionHover READ SelectionHover)

public:
    /// The scene that ending selection mode would show.
    bool SelectionHover() const;
};

/// The presenter's group column. Its sequence leaves hidden scenes out, and only the path to the active group
/// is open.
class PlayerGroupListView : public GroupListView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the navigation panel")

public:
    PlayerGroupListView();

    void RefreshSequence() override;
    void UpdateTreeView();

private:
    void OnGroupChanged() override { UpdateTreeView(); }
};

/// The presenter's scene column. It lists hidden scenes too, and is not shown for a group without scenes.
class PlayerSceneListView : public SceneListView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the navigation panel")

public:
    PlayerSceneListView();

private:
    bool IsShownFor(const GroupData& group) const override;
};

} // namespace Dravik::VelantoConnect
