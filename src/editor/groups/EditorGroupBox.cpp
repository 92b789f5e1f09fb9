/*
 * Carries out the commands of a row in the editor's group tree. A command that changes the group
 * first asks for an editable presentation, then acts at once, opens a dialog or hands the work to
 * the column, which owns the running tasks, the placeholder of a move and the pasting. What
 * follows a rename, delete or unlink runs in free functions that hold the group itself, so it does
 * not depend on the row. The active group and scene are shared state, and changes to them are
 * announced through events.
 */
#include "editor/groups/EditorGroupBox.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "editor/columns/TreeLookup.h"
#include "editor/commands/EditRights.h"
#include "editor/groups/EditorGroupListView.h"
#include "editor/header/OrtaBaslikModulu.h"
#include "model/Records.h"
#include "platform/system/Log.h"
#include "storage/editing/StorageValidators.h"
#include "storage/editing/TreeEditing.h"
#include "storage/editing/Unlinking.h"
#include "ui/Araclar.h"
#include "ui/menus/ContextMenu.h"
#include "ui/menus/Validators.h"

namespace Dravik::VelantoConnect {

namespace {

// A row can be gone by the time a dialog or the server answers, so these take the group.

void Confirmed_RenameGroup(const GroupPtr& group, const QString& newGroupName)
{
    group->Name = newGroupName;
    Save(group);
    OrtaBaslikModulu::Refresh();
    // The scene column of the data-source presentation bears the group's name.
    if (group == GroupListView::ActiveGroup())
        EventManager::OnGroupChanged.Raise();
}

void Confirmed_DeleteGroup(const GroupPtr& group)
{
    // The group may have left the open tree while the confirmation was showing; then there is
    // nothing to delete and the selection stays as it is.
    if (!IsInOpenTree(group))
        return;
    if (std::ranges::count(group->GetScenes(), SceneListView::ActiveScene()) > 0)
        SceneListView::SetActiveScene(nullptr);
    // `ActiveGroups` is searched, not just `ActiveGroup` compared, so that deleting a group on the
    // way to the active one clears the selection as well. Both selections are cleared while the
    // group is still in the tree.
    if (std::ranges::count(GroupListView::ActiveGroups(), group) > 0)
        GroupListView::SetActiveGroup(nullptr);

    Delete(group, true);
    // The group need not have a row at this point, so the row is looked up and removed only if
    // found. The sequence is rebuilt last, from the tree without the group.
    if (auto* row = LinkedView<GroupBox>(group->GroupBox))
        row->List()->RemoveGroupBox(row);
    RebuildSequence();
}

// Takes the group by value so that the coroutine keeps it alive while it waits. On failure it logs
// and ends before the save and the event, so listeners do not hear of an unlink that did not
// succeed.
Task<> UnlinkHierarchy(GroupPtr group)
{
    if (!co_await UnlinkCoroutine(group)) {
        Log::Error(group->Name + " grubundaki sahnelerin bağı kopartılamadı.");
        co_return;
    }
    Log::Info(group->Name + " grubundaki tüm sahnelerin bağı kopartıldı.");
    Save(group);
    // The open scene may have become the user's own.
    EventManager::OnSceneChanged.Raise();
}

} // namespace

// The cast is unchecked: these rows must live in an `EditorGroupListView`, whose constructor names
// this class as its row template.
EditorGroupListView& EditorGroupBox::Column() const
{
    return *static_cast<EditorGroupListView*>(List());
}

bool EditorGroupBox::IsDisabled() const
{
    return !Group()->Active;
}

int EditorGroupBox::SceneCount() const
{
    return static_cast<int>(Group()->Scenes.size());
}

bool EditorGroupBox::IsBeingMoved() const
{
    return Column().Placeholder()->Carries(Group());
}

void EditorGroupBox::OnGroupChanged()
{
    // Selection and opening differ: the active group's own row alone is selected, while a row
    // found among `ActiveGroups` is opened. Rows are opened here but not closed again when the
    // active group moves elsewhere.
    SetSelected(Group() == GroupListView::ActiveGroup());
    if (std::ranges::count(GroupListView::ActiveGroups(), Group()) > 0)
        SetSubgroupsVisibility(true);
}

void EditorGroupBox::OnClicked_NewSubgroup()
{
    if (!PresentToEdit())
        return;
    Araclar::metinGiris(STR::EnterGroupName(), {}, STR::EnteredGroupNameAlreadyExist(),
                        NamesOf(Group()->Groups),
                        [column = QPointer(&Column()), parent = Group()](const QString& name) {
                            if (column)
                                column->CreateNewGroup(name, 0, parent);
                        });
}

void EditorGroupBox::OnClicked_RenameGroup()
{
    if (!PresentToEdit())
        return;
    const GroupPtr parent = Group()->ParentGroup.lock();
    // The names of the siblings, this group's own among them, go to the dialog as the ones to
    // differ from. A group without a parent passes just its own name.
    Araclar::metinGiris(STR::RenameGroup(), Group()->Name, STR::PleaseEnterADifferentGroupName(),
                        parent ? NamesOf(parent->Groups) : QStringList(Group()->Name),
                        std::bind_front(Confirmed_RenameGroup, Group()));
}

void EditorGroupBox::OnClicked_MoveGroup()
{
    if (PresentToEdit())
        Column().Start_MoveGroup(*this);
}

void EditorGroupBox::OnClicked_PasteGroup()
{
    Column().PasteInto(Group());
}

void EditorGroupBox::OnClicked_PasteLinked()
{
    Column().PasteLinkedInto(Group());
}

void EditorGroupBox::OnClicked_UnlinkHieararchy()
{
    if (PresentToEdit())
        Column().Tasks().Run(UnlinkHierarchy(Group()));
}

void EditorGroupBox::OnClicked_DeleteGroup()
{
    if (PresentToEdit())
        Araclar::onayPenceresi(Group()->Name + STR::WillBeDeletedPermanently(),
                               std::bind_front(Confirmed_DeleteGroup, Group()));
}

void EditorGroupBox::SetActiveForPresentation(bool value, bool save)
{
    if (!PresentToEdit())
        return;
    // The value is the new active state, not the disabled one. With `save` false the change stays
    // in memory, but the row is updated either way.
    Group()->Active = value;
    if (save)
        Save(Group());
    UpdateView();
}

void EditorGroupBox::showMenu()
{
    using Row = EditorGroupBox;
    const auto on = [this](void (Row::*command)()) { return std::bind_front(command, this); };
    // Read once, so that the caption, icon and action agree. For a disabled group it is true, the
    // item offers to enable and the action sets `Active` to true; for an enabled group it is false
    // and the action sets `Active` to false.
    const bool isDisabled = IsDisabled();

    // The last braces of an item hold its conditions: a linked paste has two, one for group data
    // on the clipboard and one for whether that data can be linked.
    ContextMenu::Show({
        .ContextDatas =
            {
                ContextData{"Alt grup ekle",
                            "Add subgroup",
                            "create_new_folder",
                            on(&Row::OnClicked_NewSubgroup),
                            {GroupCanHaveSubgroupsValidator(Group())}}
                    .WithHelp("Gruplar en çok üç düzey derine iner", "Groups go at most three levels deep"),
                ContextData{"Yeniden adlandır", "Rename", "edit", on(&Row::OnClicked_RenameGroup)}.WithHelp(
                    "Gruba yeni bir ad verir", "Gives the group a new name"),
                ContextData{isDisabled ? STR::Enable() : STR::Disable(),
                            {},
                            isDisabled ? "visibility" : "visibility_off",
                            [this, isDisabled] { SetActiveForPresentation(isDisabled, true); }}
                    .WithHelp("Kapalı grup sunumda gösterilmez",
                              "A disabled group is not shown when presenting"),
                ContextData{STR::Move(), {}, "swap_vert", on(&Row::OnClicked_MoveGroup)}.WithHelp(
                    "Ardından yeni yerine tıklayın", "Then click its new place"),
                ContextData{STR::Copy(), {}, "content_copy", on(&Row::OnClicked_Copy)}.WithHelp(
                    "Grubu sahneleri ve alt gruplarıyla panoya koyar",
                    "Puts the group with its scenes and subgroups on the clipboard"),
                ContextData{"Yapıştır",
                            "Paste",
                            "content_paste",
                            on(&Row::OnClicked_PasteGroup),
                            {ClipboardHasAnyGroupDataValidator()}}
                    .WithHelp("Bu grubun içine bağımsız bir kopya koyar",
                              "Puts an independent copy into this group"),
                ContextData{"Bağlı yapıştır",
                            "Paste linked",
                            "link",
                            on(&Row::OnClicked_PasteLinked),
                            {ClipboardHasAnyGroupDataValidator(), ClipboardCanPasteLinkedDataValidator()}}
                    .WithHelp("Bu grubun içine, aslıyla birlikte değişen bir kopya koyar",
                              "Puts a copy that changes with its original into this group"),
                ContextData{"Tüm bağları kopar",
                            "Unlink all scenes",
                            "link_off",
                            on(&Row::OnClicked_UnlinkHieararchy),
                            {GroupHasAnyConnectionValidator(Group())}}
                    .WithHelp("Bağlı kopyaları kendi bağımsız sahneleriniz yapar",
                              "Makes the linked copies independent scenes of your own"),
                ContextData{STR::Delete(), {}, "delete", on(&Row::OnClicked_DeleteGroup)}.WithHelp(
                    "Sorduktan sonra grubu sahneleri ve alt gruplarıyla siler",
                    "Deletes the group with its scenes and subgroups after asking"),
            },
        .Owner = this,
    });
}

void EditorGroupBox::beginDrag()
{
    // The drag starts the same move as the menu command; the placeholder is told to follow
    // afterwards, once the move has been set up.
    OnClicked_MoveGroup();
    Column().Placeholder()->followDrag();
}

} // namespace Dravik::VelantoConnect
