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
                {isDisabled ? STR::Enable() : STR::Disable(),
                 {},
                 isDisabled ? "visibility" : "visibility_off",
                 [&row, isDisabled] { row.OnClicked_ShowHide(isDisabled); }},
                {STR::Move(), {}, "swap_vert", on(&Row::OnClicked_MoveScene)},
                {STR::Copy(), {}, "content_copy", on(&Row::OnClicked_Copy)},
                {"Yapıştır",
                 "Paste",
                 "content_paste",
                 on(&Row::OnClicked_Paste),
                 {ClipboardHasAnySceneDataValidator()}},
                {.Text = "Grubun sahnelerini yapıştır",
                 .EnText = "Paste the group's scenes",
                 .Sprite = "content_paste",
                 .OnClicked = on(&Row::OnClicked_Paste),
                 .Validators = {ClipboardHasAnyGroupDataValidator(), ClipboardHasAnySubSceneDataValidator()},
                 .DestroyIfNotValid = true},
                {"Bağlı yapıştır",
                 "Paste linked",
                 "link",
                 on(&Row::OnClicked_PasteLinked),
                 {ClipboardCanPasteLinkedDataValidator()}},
                {"Bağı kopar",
                 "Unlink",
                 "link_off",
                 on(&Row::OnClicked_Unlink),
                 {SceneLinkedValidator(row.Scene())}},
                {STR::SceneAnimations(), {}, "cloud", on(&Row::OnClicked_SceneAnimations)},
                {STR::Delete(), {}, "delete", on(&Row::OnClicked_DeleteScene)},
            },
        .Owner = &row,
    });
}

} // namespace Dravik::VelantoConnect
