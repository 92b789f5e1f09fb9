/*
 * Rebuilds the breadcrumb from the active group path and scene on each group change or refresh,
 * and passes a click on a level to that group's row.
 */
#include "presenter/header/SunumOrtaBaslikModulu.h"

#include "core/scenes/GroupBox.h"
#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "model/Records.h"

namespace Dravik::VelantoConnect {

SunumOrtaBaslikModulu::SunumOrtaBaslikModulu()
{
    EventManager::OnGroupChanged.Attach(this, &SunumOrtaBaslikModulu::onRefresh);
}

void SunumOrtaBaslikModulu::onRefresh()
{
    m_groupTexts.clear();
    for (const GroupPtr& group : GroupListView::ActiveGroups()) {
        if (group)
            m_groupTexts += group->Name;
    }
    if (m_groupTexts.isEmpty() && Static::ActivePresent)
        m_groupTexts += Static::ActivePresent->Name;
    m_sceneText = SceneListView::ActiveScene() ? SceneListView::ActiveScene()->Name : QString();
    emit changed();
}

void SunumOrtaBaslikModulu::clickGroup(int level)
{
    const auto& path = GroupListView::ActiveGroups();
    // With an empty path even level 0 fails the range check, so the presentation's name shown in
    // place of the groups does nothing when clicked.
    const GroupPtr group = level >= 0 && level < std::ssize(path) ? path[level] : nullptr;
    if (GroupBox* row = group ? LinkedView<GroupBox>(group->GroupBox) : nullptr)
        row->OnLeftClicked();
}

} // namespace Dravik::VelantoConnect
