/*
 * Links one scene record to its row and makes a click activate the scene. The row reads its name
 * and active state on demand, so after a rename `RefreshName` has to be called for the list to
 * show it.
 */
#include "core/scenes/SceneBox.h"

#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/text/STR.h"
#include "model/tree/GroupData.h"

namespace Dravik::VelantoConnect {

SceneBox* SceneBox::AddAsExistingScene(SceneListView* list, ScenePtr scene, const GroupPtr& parentGroup)
{
    setParent(list);
    m_list = list;
    m_scene = std::move(scene);
    m_scene->ParentGroup = parentGroup;
    m_scene->SceneBox = this;
    return this;
}

void SceneBox::Destroy()
{
    // The link is cleared only if it still points here, as a newer row may have claimed the scene.
    if (m_scene->SceneBox == this)
        m_scene->SceneBox = nullptr;
    deleteLater();
}

QString SceneBox::Name() const
{
    return m_scene->Name.isEmpty() ? STR::UnnamedScene() : m_scene->Name;
}

bool SceneBox::IsActive() const
{
    return m_scene == SceneListView::ActiveScene();
}

void SceneBox::RefreshName()
{
    UpdateView();
    // Only a rename of the active scene concerns listeners outside the list.
    if (IsActive())
        OnActiveSceneRenamed.Raise();
}

void SceneBox::OnLeftClicked()
{
    SceneListView::SetActiveScene(m_scene);
    // Stepping then continues from the clicked scene; without a group column there is no sequence
    // to update.
    if (GroupListView* groups = GroupListView::Instance())
        groups->UpdateSceneIndexFor(m_scene);
}

void SceneBox::click()
{
    Guarded([this] { OnLeftClicked(); });
}

} // namespace Dravik::VelantoConnect
