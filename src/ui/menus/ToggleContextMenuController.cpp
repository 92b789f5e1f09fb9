/*
 * Builds a fresh menu for each Setup and reports the ticked position when that menu hides. A click
 * only stores the position; the report follows through OnHidden, which runs after the command.
 */
#include "ui/menus/ToggleContextMenuController.h"

#include "core/state/EventManager.h"
#include "ui/menus/ContextMenu.h"

namespace Dravik::VelantoConnect {

ToggleContextMenuController::ToggleContextMenuController(QStringList captions, QObject* parent)
    : QObject(parent)
    , m_captions(std::move(captions))
{}

ToggleContextMenuController::~ToggleContextMenuController()
{
    // Hiding the menu raises OnHidden and through it this event, so the listeners are dropped
    // first.
    OnSelectionCompleted.Clear();
    if (m_menu)
        m_menu->Hide();
}

void ToggleContextMenuController::Setup(int selectedIndex, QPointF position)
{
    // Must come before m_ticked changes, since hiding the old menu reports the position it holds.
    // A selectedIndex of -1 then ticks position 0, and 2 ticks position 3.
    if (m_menu)
        m_menu->Hide();
    m_ticked = selectedIndex + 1;

    std::vector<ContextView> views;
    for (int i = 0; i < m_captions.size(); ++i)
        views.push_back(ViewAt(i));
    auto* menu = new ContextViewContainer(std::move(views));
    menu->OnHidden.Attach(this, [this] { OnSelectionCompleted.Raise(m_ticked); });
    EventManager::OnSceneChanged.Attach(menu, [menu](auto&&...) { menu->Hide(); });
    menu->Show(position);
    m_menu = menu;
}

ContextView ToggleContextMenuController::ViewAt(int position)
{
    const bool ticked = position == m_ticked;
    return {.Text = m_captions[position],
            .Icon = ticked ? "radio_button_checked" : "radio_button_unchecked",
            .Color = ContextData().Color.ToQColor(),
            .OnClick = [this, position] { m_ticked = position; },
            .StaysOpen = ticked};
}

} // namespace Dravik::VelantoConnect
