#include "editor/basemap/MapSelectionManager.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "map/tiles/MapsConfig.h"
#include "model/Records.h"
#include "platform/input/Input.h"
#include "storage/editing/TreeEditing.h"
#include "ui/Araclar.h"
#include "ui/menus/ContextMenu.h"

namespace Dravik::VelantoConnect {

MapSelectionManager::MapSelectionManager()
{
    AddCategories();
    EventManager::OnSceneChanged.Attach(this, &MapSelectionManager::OnSceneChanged_EventHandler);
}

void MapSelectionManager::AddCategories()
{
    QHash<QString, MapSelectionCategoryView*> byHolder;
    for (const TileProviderBase* provider : MapsConfig::OfferedProviders()) {
        const QString holder = provider->CopyrightNoteWithoutYear();
        // The first provider of a holder creates the category and later ones join it, so
        // categories stand in the order in which their holders first appear.
        if (!byHolder.contains(holder))
            byHolder[holder] = m_categories.Append(new MapSelectionCategoryView(holder));
        byHolder[holder]->AddView(*provider);
    }
}

QString MapSelectionManager::CurrentName() const
{
    return MapsConfig::GetSceneTileProvider().Name();
}

QImage MapSelectionManager::CurrentPreview() const
{
    return MapsConfig::GetSceneTileProvider().Preview();
}

int MapSelectionManager::SceneMapId() const
{
    const ScenePtr& scene = SceneListView::ActiveScene();
    return scene ? scene->MapData->MapType : NoMap;
}

int MapSelectionManager::DefaultMapId() const
{
    return MapsConfig::GetCustomTileProvider(NoMap).Id;
}

void MapSelectionManager::Toggle_MapViewContent()
{
    if (PresentToEdit())
        SetOn(!m_isOn);
}

void MapSelectionManager::ToggleSceneMap(int providerID)
{
    // A missing scene is reported to the user. If SceneToEdit then yields none, nothing is changed
    // or announced.
    if (!SceneListView::ActiveScene()) {
        Araclar::uyariPenceresi(STR::NoSceneToEditSceneMap());
    } else if (const ScenePtr scene = SceneToEdit()) {
        // Choosing the scene's present map again takes it away: with map 5 set, 5 gives NoMap and
        // 7 gives 7.
        scene->MapData->MapType = providerID == SceneMapId() ? NoMap : providerID;
        AnnounceNewMap();
    }
}

void MapSelectionManager::SetDefault(int providerID)
{
    const PresentPtr present = PresentToEdit();
    // The exchange stores the new default and returns the old one, so choosing the same default
    // again neither saves nor raises an event.
    if (present && std::exchange(present->Properties.MapType, providerID) != providerID)
        AnnounceNewMap();
}

void MapSelectionManager::AnnounceNewMap()
{
    Save(Static::ActivePresent, true);
    EventManager::OnSceneMapTypeChanged.Raise();
    DropCachedMap();
    emit changed();
}

void MapSelectionManager::showMenu(int mapId)
{
    // The id is copied into the action, which runs only when the user picks the entry, after this
    // function has returned.
    ContextMenu::Show({.ContextDatas = {ContextData{"Varsayılan Yap", "Set Default", "star",
                                                    [=, this] { SetDefault(mapId); }}
                                            .WithHelp("Kendi haritası olmayan sahneler bunu gösterir",
                                                      "Scenes without a map of their own show this one")},
                       .Owner = this});
}

void MapSelectionManager::Update()
{
    // Remembered because a right click can open the context menu, and the left click that picks
    // from it may lie outside the frame.
    if (Input::GetMouseButtonDown(MouseButton::Right))
        m_lastClickWasRightClick = true;
    if (!Input::GetMouseButtonDown(MouseButton::Left))
        return;

    // Without a frame every click counts as outside.
    const bool isInside = m_frame && m_frame->contains(m_frame->mapFromScene(Input::MousePosition()));
    // The exchange stands first so that any left click uses up the mark, even one inside. After a
    // right click, the first left click outside leaves the panel open and the next one closes it.
    if (!std::exchange(m_lastClickWasRightClick, false) && !isInside)
        SetOn(false);
}

void MapSelectionManager::SetOn(bool isOn)
{
    // Update asks for closing at every click outside, so the signal is sent only when the state
    // really changes.
    if (std::exchange(m_isOn, isOn) != isOn)
        emit openChanged();
}

void MapSelectionManager::OnSceneChanged_EventHandler()
{
    m_isButtonShown = SceneListView::ActiveScene() != nullptr;
    // The panel does not stay open across scenes, whose own maps may differ.
    SetOn(false);
    emit changed();
}

} // namespace Dravik::VelantoConnect
