/*
 * Builds a row's menu from what the presentation allows and hands it to ContextMenu.
 * ShowContextMenu corrects the position and then goes through ShowAt, which binds each entry to a
 * method of the box.
 */
#include "home/list/PresentationContextMenu.h"

#include "core/text/STR.h"
#include "home/list/PresentBox.h"
#include "ui/menus/ContextMenu.h"

#include <QQuickWindow>

namespace Dravik::VelantoConnect {

namespace {

/// Within this many pixels of the window's lower edge, the menu opens higher up.
constexpr double LowZoneHeight = 300;
// In a window 1000 high, a click at 800 leaves 200, so the menu opens at 575. At 700 exactly 300
// are left, and it stays.
constexpr double LiftHeight = 225;

} // namespace

void PresentationContextMenu::ShowContextMenu(PresentBox* box, QPointF position)
{
    if (Input::Window()->height() - position.y() < LowZoneHeight)
        position.ry() -= LiftHeight;
    ShowAt(box, position);
}

void PresentationContextMenu::ShowAt(PresentBox* box, QPointF position)
{
    ContextContainer menu{.Owner = box};
    const auto add = [&](const QString& text, const Sprite& icon, void (PresentBox::*command)()) {
        menu.ContextDatas.push_back(
            {.Text = text, .Sprite = icon, .OnClicked = std::bind_front(command, box)});
    };
    // Signed out, IsOwn and IsRemote are both false, so the menu holds the export entry alone.
    if (box->IsOwn() && !box->IsDataSource())
        add(STR::Pick("Yeniden Adlandır", "Rename"), "drive_file_rename_outline", &PresentBox::RenameOnClick);
    if (box->IsOwn() || box->IsRemote())
        add(STR::Duplicate(), "content_copy", &PresentBox::DuplicatePresentation);
    add(STR::ExportPresentation(), "save_alt", &PresentBox::ExportPresentation);
    if (box->IsOwn())
        add(STR::Delete(), "delete", &PresentBox::DeletePresentation);

    ContextMenu::Show(menu, position);
}

void PresentationContextMenu::CloseContextMenu()
{
    ContextMenu::Hide();
}

} // namespace Dravik::VelantoConnect
