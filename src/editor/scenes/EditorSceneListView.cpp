/*
 * Runs the editor's scene column: it supplies the title, creates scenes, records which scenes are
 * selected and pastes at the end of the active group. A new scene goes from a name prompt through
 * a connection check and an id reservation to AddScene, which puts it into the tree, saves it and
 * makes it the sole selection. The selection lives in static members, so other code reads it
 * without a view, and it lasts until the view is destroyed.
 */
#include "editor/scenes/EditorSceneListView.h"

#include "core/scenes/GroupListView.h"
#include "core/text/STR.h"
#include "editor/columns/TreeLookup.h"
#include "editor/commands/EditRights.h"
#include "editor/scenes/EditorSceneBox.h"
#include "editor/scenes/ScenePasting.h"
#include "map/camera/EditorCamera.h"
#include "model/Records.h"
#include "server/session/ApplicationContainer.h"
#include "server/session/ConnectionStatus.h"
#include "storage/editing/StorageValidators.h"
#include "storage/editing/TreeEditing.h"
#include "storage/editing/Unlinking.h"
#include "ui/Araclar.h"
#include "ui/menus/ContextMenu.h"

namespace Dravik::VelantoConnect {

EditorSceneListView::EditorSceneListView()
    : SceneListView(RowTemplate<SceneBox>::Of<EditorSceneBox>(), nullptr)
{}

EditorSceneListView::~EditorSceneListView()
{
    // Static members outlive the view, so scenes left here would still count as selected when the
    // next view is created.
    SelectedScenes.clear();
    StartSelectionScene = nullptr;
}

QString EditorSceneListView::Title() const
{
    const GroupPtr group = GroupListView::ActiveGroup();
    // The group's name appears only while a data source is open; otherwise, or without an active
    // group, the general word is shown.
    return group && IsDataSourceOpen() ? group->Name : STR::Pick("Sahneler", "Scenes");
}

void EditorSceneListView::OnGroupChanged()
{
    SceneListView::OnGroupChanged();
    emit titleChanged();
}

void EditorSceneListView::AddSelection(ScenePtr scene, bool update)
{
    // A scene that is already in the set ends the call here, even with `update`. Without `update`
    // the set grows, but the last selected scene and the open scene stay as they were.
    if (!SelectedScenes.insert(scene).second || !update)
        return;
    StartSelectionScene = scene;
    SetActiveScene(scene);
    UpdateViews();
}

void EditorSceneListView::onClicked_AddNewScene()
{
    const PresentPtr present = PresentToEdit();
    if (!present)
        return;
    // Fixed before the prompt opens, so opening another group while typing does not redirect the
    // new scene. Without an active group it goes to the root group.
    const GroupPtr group = GroupListView::ActiveGroup() ? GroupListView::ActiveGroup() : present->RootGroup;
    Araclar::metinGiris(present->IsDataSource() ? STR::CreateDataSource() : STR::EnterSceneTitle(), {},
                        STR::EnteredSceneTitleAlreadyExistInGroup(), NamesOf(group->Scenes),
                        [self = QPointer(this), group](const QString& name) {
                            if (self)
                                self->Tasks().Run(self->Confirmed_AddNewScene(name, group));
                        });
}

Task<> EditorSceneListView::Confirmed_AddNewScene(QString newSceneName, GroupPtr group)
{
    if (!ApplicationContainer::IsLoggedIn || !ConnectionStatus::DataServerConnection) {
        Araclar::uyariPenceresi(STR::ConnectionProblem());
        co_return;
    }

    const ScenePtr scene = ToSceneData({}, newSceneName, ApplicationContainer::UserId());
    scene->Id = co_await ReserveSceneId(newSceneName);
    // An id of 0 means the reservation failed. The scene is not in the tree yet, so leaving here
    // needs no undoing.
    if (scene->Id == 0) {
        Araclar::uyariPenceresi(IsDataSourceOpen() ? STR::PleaseCheckYourInternetConnectionAndTryAgain()
                                                   : STR::TheSceneIsNotLoaded());
        co_return;
    }
    scene->MapData->ForcedCamera = EditorCamera::Instance()->GetCameraTransform();
    // The group may have left the open tree during the wait for the id; the scene is then dropped.
    if (IsInOpenTree(group))
        AddScene(scene, group);
}

void EditorSceneListView::AddScene(const ScenePtr& scene, const GroupPtr& parentGroup)
{
    scene->ParentGroup = parentGroup;
    parentGroup->Scenes.push_back(scene);
    // The column shows the active group only, so a scene added to another group gets no row here.
    if (parentGroup == GroupListView::ActiveGroup())
        AddExistingScene(scene, parentGroup);
    Save(scene);
    RebuildSequence(scene);

    SelectedScenes.clear();
    AddSelection(scene, true);
}

void EditorSceneListView::OnClicked_Paste()
{
    Tasks().Run(PasteScenes({.Group = GroupListView::ActiveGroup()}));
}

void EditorSceneListView::OnClicked_PasteLinked()
{
    PasteLinkedScenes({.Group = GroupListView::ActiveGroup()});
}

void EditorSceneListView::showPasteMenu()
{
    ContextMenu::Show({
        .ContextDatas =
            {
                ContextData{"Yapıştır",
                            "Paste",
                            "content_paste",
                            [this] { OnClicked_Paste(); },
                            {ClipboardHasAnySubSceneDataValidator()}}
                    .WithHelp("Sona bağımsız bir kopya ekler", "Appends an independent copy"),
                ContextData{"Bağlı yapıştır",
                            "Paste linked",
                            "link",
                            [this] { OnClicked_PasteLinked(); },
                            {ClipboardCanPasteLinkedDataValidator()}}
                    .WithHelp("Sona, aslıyla birlikte değişen bir kopya ekler",
                              "Appends a copy that changes with its original"),
            },
        .Owner = this,
    });
}

} // namespace Dravik::VelantoConnect
