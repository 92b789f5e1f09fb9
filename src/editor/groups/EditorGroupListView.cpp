/*
 * Runs the editor's column of groups: it creates and pastes groups, shows their rows and steps
 * through the scenes with the arrow keys. New groups, pasted groups and the first scene's group
 * all pass through `Append`, which links the group into the tree, shows its row, saves it and
 * rebuilds the sequence. Selecting the result or raising the change event is left to the caller.
 * Dialog callbacks hold the column weakly and the presentation strongly, as the answer can come
 * after the column is gone.
 */
#include "editor/groups/EditorGroupListView.h"

#include "core/clipboard/Clipboard.h"
#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/columns/TreeLookup.h"
#include "editor/commands/EditRights.h"
#include "editor/groups/EditorGroupBox.h"
#include "editor/header/FileToolbar.h"
#include "map/camera/EditorCamera.h"
#include "model/Records.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/StorageValidators.h"
#include "storage/editing/TreeEditing.h"
#include "storage/editing/Unlinking.h"
#include "ui/Araclar.h"
#include "ui/menus/ContextMenu.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

namespace {

/// False when the parent is gone.
bool Append(const GroupPtr& group, const GroupPtr& parent)
{
    // Callers arrive here after a dialog or a server reply, when the parent may have been removed
    // or another presentation opened. Nothing has been changed yet when this returns false.
    if (!IsInOpenTree(parent))
        return false;
    parent->Groups.push_back(group);
    // Must be set before `ShowNewRow`, which finds the parent through this link and uses it
    // without a null test.
    group->ParentGroup = parent;
    group->LinkChildren();
    group->FixHierarchyDepthOverflow();
    // Asked again for the group itself, after the depth fix has run on it; the save and the
    // rebuild follow whether or not a row is shown.
    if (IsInOpenTree(group))
        EditorGroupListView::ShowNewRow(group);
    Save(group);
    RebuildSequence();
    return true;
}

void AppendPasted(const GroupPtr& group, const GroupPtr& parent)
{
    if (Append(group, parent))
        EventManager::OnGroupChanged.Raise();
}

Task<> UnlinkAndAppend(GroupPtr copy, GroupPtr parent)
{
    // The copy joins the tree only after its links are cut, so a failed unlink leaves the
    // presentation as it was and ends in a log entry.
    if (co_await UnlinkCoroutine(copy))
        AppendPasted(copy, parent);
    else if (parent->IsRoot)
        Log::Error("Yapıştırılırken grubun bağı kopartılamadı.");
    else
        Log::Error("Grup bağı kopartılamadı: " + copy->Name);
}

} // namespace

EditorGroupListView::EditorGroupListView()
    : GroupListView(RowTemplate<GroupBox>::Of<EditorGroupBox>(), nullptr)
{}

void EditorGroupListView::Start()
{
    GroupListView::Start();
    Static::RunOnEditorStart.RunOnce();
    if (!Static::ScanMapOnStart)
        AskForCreateInitialScene();
}

void EditorGroupListView::Update()
{
    // Down and right step forward, up and left step back. If keys of both kinds go down in the
    // same frame, forward wins.
    const bool forward = Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::RightArrow);
    const bool backward = Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::LeftArrow);
    if ((forward || backward) && !IsInputBusy())
        ChangeScene(forward);
}

bool EditorGroupListView::IsInputBusy()
{
    return EditorCamera::LockCam || Input::IsTextFieldFocused() || FileToolbar::IsScreenCovered();
}

void EditorGroupListView::RefreshSequence()
{
    GroupListView::RefreshSequence();
    // The sequence is filled again after the base class has refreshed it, this time with hidden
    // scenes included. The active scene's index is updated last because it refers to the final
    // order.
    FillSequence(HiddenScenes::Include);
    UpdateSceneIndexFor(SceneListView::ActiveScene());
}

void EditorGroupListView::AskForCreateInitialScene()
{
    // The question is for an owned presentation whose root has no groups yet; in other cases the
    // editor starts without it.
    const PresentPtr present = Static::ActivePresent;
    if (!present || !present->RootGroup->Groups.empty() || !IsOwned(*present))
        return;
    Araclar::metinGiris(STR::WouldYouLikeToCreateAAndScene(), present->Name, {}, {},
                        [self = QPointer(this), present](const QString& name) {
                            if (self)
                                self->Tasks().Run(self->CreateInitialScene(name, present));
                        });
}

Task<> EditorGroupListView::CreateInitialScene(QString name, PresentPtr present)
{
    const auto reply = co_await Process(DataServer_GetNewScene{name});
    // A missing reply shows the server's message, while a reply with the id 0 counts as a failure
    // too and shows a fixed text. The id is obtained before anything is built, so neither case
    // leaves a group behind.
    if (!reply || reply->Id == 0) {
        Araclar::uyariPenceresi(reply ? STR::TheSceneIsNotLoaded() : reply.Message);
        co_return;
    }

    const ScenePtr scene = ToSceneData({}, name, ApplicationContainer::UserId());
    scene->Id = reply->Id;
    const GroupPtr group = ToGroupData(scene);
    // The typed name belongs to the scene and the group takes the presentation's: typing "Valley"
    // in a presentation called "Tour" gives a group "Tour" that holds the scene "Valley".
    group->Name = present->Name;
    if (Append(group, present->RootGroup))
        SceneListView::SetActiveScene(scene);
}

void EditorGroupListView::onClicked_NewGroup()
{
    const PresentPtr present = PresentToEdit();
    if (!present)
        return;
    Araclar::metinGiris(STR::EnterGroupName(), {}, STR::EnteredGroupNameAlreadyExistInPresentation(),
                        NamesOf(present->RootGroup->Groups),
                        [self = QPointer(this), present](const QString& name) {
                            if (self)
                                self->Tasks().Run(self->Confirmed_NewGroup(name, present));
                        });
}

Task<> EditorGroupListView::Confirmed_NewGroup(QString newGroupName, PresentPtr present)
{
    // An ordinary presentation keeps 0 as the group's id. A data source needs a reserved one, so
    // there 0 means that the reservation failed and no group is made. The progress display ends
    // before that test, so it is closed on failure as well.
    int id = 0;
    if (present->IsDataSource()) {
        DProgress::Begin(STR::Pick("Veri grubu oluşturuluyor", "Creating the data group"));
        id = co_await ReserveSceneId("GetID");
        DProgress::End();
        if (id == 0) {
            Araclar::uyariPenceresi(STR::ErrorOnCreatingDataGroup());
            co_return;
        }
    }
    CreateNewGroup(newGroupName, id, present->RootGroup);
}

void EditorGroupListView::CreateNewGroup(const QString& newGroupName, int id, const GroupPtr& parent)
{
    const auto group = std::make_shared<GroupData>();
    group->Name = newGroupName;
    group->ExtraData.UniqueId = id;
    if (Append(group, parent))
        SetActiveGroup(group);
}

void EditorGroupListView::ShowNewRow(const GroupPtr& group, int index)
{
    GroupListView& column = *Instance();
    const GroupPtr parent = group->ParentGroup.lock();
    auto* parentRow = LinkedView<GroupBox>(parent->GroupBox);
    // Opening a closed parent is relied on to make the rows of its subgroups, the new one
    // included, so a row is created directly only when the parent is already open or has no row.
    if (parentRow && !parentRow->IsSubgroupsVisible())
        parentRow->SetSubgroupsVisibility(true);
    else
        column.CreateGroupBox(group, parent, index);

    if (const auto* row = LinkedView<GroupBox>(group->GroupBox))
        column.ScrollToCenter(*row);
}

void EditorGroupListView::PasteInto(const GroupPtr& parent)
{
    // The clipboard is read only if there is a presentation to edit. The pasted group starts as a
    // linked copy and becomes independent in `UnlinkAndAppend`.
    if (const GroupPtr group = PresentToEdit() ? Clipboard::TryPaste<GroupData>() : nullptr)
        Tasks().Run(UnlinkAndAppend(group->GetLinked(), parent));
}

void EditorGroupListView::PasteLinkedInto(const GroupPtr& parent)
{
    const PresentPtr present = PresentToEdit();
    const GroupPtr group = present ? Clipboard::TryPaste<GroupData>() : nullptr;
    // The scenes of the whole group are put to `TryPasteLinked` before the tree is touched; if it
    // refuses, nothing is appended.
    if (group && TryPasteLinked(*present, group->GetScenes()))
        AppendPasted(group->GetLinked(), parent);
}

void EditorGroupListView::showPasteMenu()
{
    if (!Static::ActivePresent)
        return;
    // The commands keep the root of the presentation that was open when the menu appeared. If
    // another one is open by the time of the click, `Append` turns the paste down.
    const GroupPtr root = Static::ActivePresent->RootGroup;
    ContextMenu::Show({
        .ContextDatas =
            {
                ContextData{"Yapıştır",
                            "Paste",
                            "content_paste",
                            [this, root] { PasteInto(root); },
                            {ClipboardHasAnyGroupDataValidator()}}
                    .WithHelp("Sona bağımsız bir kopya ekler", "Appends an independent copy"),
                ContextData{"Bağlı yapıştır",
                            "Paste linked",
                            "link",
                            [this, root] { PasteLinkedInto(root); },
                            {ClipboardHasAnyGroupDataValidator(), ClipboardCanPasteLinkedDataValidator()}}
                    .WithHelp("Sona, aslıyla birlikte değişen bir kopya ekler",
                              "Appends a copy that changes with its original"),
            },
        .Owner = this,
    });
}

} // namespace Dravik::VelantoConnect
