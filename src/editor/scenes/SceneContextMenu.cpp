/*
 * Builds the context menu of a scene's row and ties each entry to a command of that row. The row
 * does the work itself; this code only chooses texts, icons and the validators that decide whether
 * pasting and unlinking are offered. Entries call back into the row they were built for, which is
 * also named as the menu's owner.
 */
#include "editor/scenes/SceneContextMenu.h"

#include "core/text/STR.h"
#include "editor/scenes/EditorSceneBox.h"
#include "model/Records.h"
#include "storage/editing/StorageValidators.h"
#include "ui/menus/ContextMenu.h"
#include "ui/menus/Validators.h"

namespace Dravik::VelantoConnect {

void SceneContextMenu::Show(EditorSceneBox& row)
{
    using Row = EditorSceneBox;
    // Binds a member function of the row to its address, which gives a callback without arguments.
    // Nothing of the row is copied, so it must still exist when an entry is clicked.
    const auto on = [&row](void (Row::*command)()) { return std::bind_front(command, &row); };
    // Read once, so that label, icon and command agree. For a hidden row this is true: the entry
    // reads Enable, shows "visibility" and calls OnClicked_ShowHide(true).
    const bool isDisabled = row.IsHidden();

    // Entries with a text from STR leave the English text empty, as STR has already picked the
    // language. Two entries run OnClicked_Paste, one for a copied scene and one for a copied
    // group; the command finds out itself what the clipboard holds. The group entry needs both of
    // its validators and is removed when they fail, as it would otherwise stand beside the plain
    // paste entry for nothing. The unlink validator is given the row's scene as it is when the
    // menu opens.
    ContextMenu::Show({
        .ContextDatas =
            {
                ContextData{"Yeniden adlandır", "Rename", "edit", on(&Row::OnClicked_RenameScene)}.WithHelp(
                    "Sahneye yeni bir ad verir", "Gives the scene a new name"),
                ContextData{isDisabled ? STR::Enable() : STR::Disable(),
                            {},
                            isDisabled ? "visibility" : "visibility_off",
                            [&row, isDisabled] { row.OnClicked_ShowHide(isDisabled); }}
                    .WithHelp("Kapalı sahne sunum sırasında atlanır",
                              "A disabled scene is skipped when presenting"),
                ContextData{STR::Move(), {}, "swap_vert", on(&Row::OnClicked_MoveScene)}.WithHelp(
                    "Yeni yerine tıklayın; önce başka bir grup açabilirsiniz",
                    "Click its new place; you may open another group first"),
                ContextData{STR::Copy(), {}, "content_copy", on(&Row::OnClicked_Copy)}.WithHelp(
                    "Sahneyi, başka bir yere yapıştırmak için panoya koyar",
                    "Puts the scene on the clipboard, to paste it elsewhere"),
                ContextData{"Yapıştır",
                            "Paste",
                            "content_paste",
                            on(&Row::OnClicked_Paste),
                            {ClipboardHasAnySceneDataValidator()}}
                    .WithHelp("Bu sahnenin ardına bağımsız bir kopya koyar",
                              "Puts an independent copy after this scene"),
                {.Text = "Grubun sahnelerini yapıştır",
                 .EnText = "Paste the group's scenes",
                 .Sprite = "content_paste",
                 .OnClicked = on(&Row::OnClicked_Paste),
                 .Validators = {ClipboardHasAnyGroupDataValidator(), ClipboardHasAnySubSceneDataValidator()},
                 .DestroyIfNotValid = true,
                 .Help = STR::Pick("Kopyalanan grubun sahnelerini bu sahnenin ardına koyar",
                                   "Puts the copied group's scenes after this scene")},
                ContextData{"Bağlı yapıştır",
                            "Paste linked",
                            "link",
                            on(&Row::OnClicked_PasteLinked),
                            {ClipboardCanPasteLinkedDataValidator()}}
                    .WithHelp("Bu sahnenin ardına, aslıyla birlikte değişen bir kopya koyar",
                              "Puts a copy that changes with its original after this scene"),
                ContextData{"Bağı kopar",
                            "Unlink",
                            "link_off",
                            on(&Row::OnClicked_Unlink),
                            {SceneLinkedValidator(row.Scene())}}
                    .WithHelp("Bağlı kopyayı kendi bağımsız sahneniz yapar",
                              "Makes the linked copy an independent scene of your own"),
                ContextData{STR::SceneAnimations(), {}, "cloud", on(&Row::OnClicked_SceneAnimations)}
                    .WithHelp("Sahnenin üzerinde oynayan canlandırmaları seçer",
                              "Chooses the animations played over the scene"),
                ContextData{STR::Delete(), {}, "delete", on(&Row::OnClicked_DeleteScene)}.WithHelp(
                    "Sorduktan sonra sahneyi siler", "Deletes the scene after asking"),
            },
        .Owner = &row,
    });
}

} // namespace Dravik::VelantoConnect
