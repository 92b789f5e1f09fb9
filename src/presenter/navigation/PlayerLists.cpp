#include "presenter/navigation/PlayerLists.h"

#include "model/Records.h"
#include "presenter/navigation/NavigationPanel.h"

namespace Dravik::VelantoConnect {

bool PlayerSceneBox::SelectionHover() const
{
    return IsActive() && NavigationPanel::SelectionMode;
}

PlayerGroupListView::PlayerGroupListView()
    : GroupListView(RowTemplate<GroupBox>::Of<PlayerGroupBox>(), nullptr)
{}

void PlayerGroupListView::RefreshSequence()
{
    GroupListView::RefreshSequence();
    FillSequence(HiddenScenes::Skip);
}

void PlayerGroupListView::UpdateTreeView()
{
    const GroupBox* deepest = nullptr;
    std::vector<GroupBox*> level = TopLevelBoxes();
    for (const GroupPtr& active : ActiveGroups()) {
        for (GroupBox* box : std::exchange(level, {})) {
            const bool isOnPath = box->Group() == active;
            box->SetSubgroupsVisibility(isOnPath);
            box->SetSelected(isOnPath);
            if (isOnPath) {
                deepest = box;
                level = box->SubgroupBoxes();
            }
        }
    }
    if (deepest && NavigationPanel::SelectionMode)
        ScrollToCenter(*deepest);
}

PlayerSceneListView::PlayerSceneListView()
    : SceneListView(RowTemplate<SceneBox>::Of<PlayerSceneBox>(), nullptr)
{}

bool PlayerSceneListView::IsShownFor(const GroupData& group) const
{
    return !group.Scenes.empty();
}

} // namespace Dravik::VelantoConnect
