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
    const ScenePtr scene = SceneListView::ActiveScene();
    m_hasScene = scene != nullptr;
    m_path.clear();
    if (scene)
        m_path << StringExtensions::ToUpperLocal(scene->Name);

    // A scene stays open while the user looks into other groups, and is shown under its own.
    GroupPtr group = scene ? scene->ParentGroup.lock() : GroupListView::ActiveGroup();
    for (; group && !group->IsRoot; group = group->ParentGroup.lock())
        m_path.prepend(StringExtensions::ToUpperLocal(group->Name));
    emit changed();
}

} // namespace Dravik::VelantoConnect
