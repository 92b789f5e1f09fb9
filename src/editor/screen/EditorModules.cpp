#include "editor/screen/EditorModules.h"

#include "core/state/EventManager.h"
#include "platform/loop/Waits.h"

namespace Dravik::VelantoConnect {

namespace {

Task<> StartScanOnceAllHaveStarted()
{
    co_await EndOfFrame();
    EditorHaritaModulu::Instance()->StartScanIfAsked();
}

} // namespace

EditorModules::EditorModules(QObject* parent)
    : Behaviour(parent)
{
    EventManager::OnPresentSaveRequired.Attach(this, [this] { m_areRowsOutdated = true; });
}

/// Behaviours start in the order of their creation: this, then the group column, then the map's camera.
void EditorModules::Start()
{
    EditorBaslikModulu::Refresh();
    m_map.MapModule()->Sabit_Pinleri_Cizdir();
    Tasks().Run(StartScanOnceAllHaveStarted());
}

/// Any edit can change a row's signs or count, and one command can make thousands of edits.
void EditorModules::LateUpdate()
{
    if (!std::exchange(m_areRowsOutdated, false))
        return;
    m_groups.Rows()->UpdateAllRows();
    m_scenes.Rows()->UpdateAllRows();
}

} // namespace Dravik::VelantoConnect
