#include "editor/header/OrtaBaslikModulu.h"

#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/text/StringExtensions.h"
#include "editor/properties/SceneTexts.h"
#include "model/Records.h"

namespace Dravik::VelantoConnect {

OrtaBaslikModulu::OrtaBaslikModulu()
{
    EventManager::OnSceneChanged.Attach(this, &OrtaBaslikModulu::onRefresh);
    EventManager::OnGroupChanged.Attach(this, &OrtaBaslikModulu::onRefresh);
    SceneTexts::OnChanged.Attach(this, &OrtaBaslikModulu::onRefresh);
}

void OrtaBaslikModulu::onRefresh()
{
    m_path.clear();
    for (const GroupPtr& group : GroupListView::ActiveGroups()) {
        if (group)
            m_path << StringExtensions::ToUpperLocal(group->Name);
    }
    const ScenePtr scene = SceneListView::ActiveScene();
    m_hasScene = scene != nullptr;
    if (scene)
        m_path << StringExtensions::ToUpperLocal(scene->Name);
    emit changed();
}

} // namespace Dravik::VelantoConnect
