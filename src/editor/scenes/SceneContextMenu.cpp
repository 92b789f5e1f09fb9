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
    const auto on = [&row](void (Row::*command)()) { return std::bind_front(command, &row); };
    const bool isDisabled = row.IsHidden();

    ContextMenu::Show({
        .ContextDatas =
            {
                {"Yeniden adlandır", "Rename", "edit", on(&Row::OnClicked_RenameScene)},
                ContextData{isDisabled ? STR::Enable() : STR::Disable(),
                            {},
                            isDisabled ? "visibility" : "visibility_off",
                            [&row, isDisabled] { row.OnClicked_ShowHide(isDisabled); }}
                    .WithHelp("Kapalı sahne sunum sırasında atlanır",
                              "A disabled scene is skipped when presenting"),
                ContextData{STR::Move(), {}, "swap_vert", on(&Row::OnClicked_MoveScene)}.WithHelp(
                    "Yeni yerine tıklayın; önce başka bir grup açabilirsiniz",
                    "Click its new place; you may open another group first"),
                {STR::Copy(), {}, "content_copy", on(&Row::OnClicked_Copy)},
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
                 .DestroyIfNotValid = true},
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
                {STR::SceneAnimations(), {}, "cloud", on(&Row::OnClicked_SceneAnimations)},
                {STR::Delete(), {}, "delete", on(&Row::OnClicked_DeleteScene)},
            },
        .Owner = &row,
    });
}

} // namespace Dravik::VelantoConnect
