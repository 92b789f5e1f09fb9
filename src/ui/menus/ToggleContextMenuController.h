#pragma once

#include "platform/input/Input.h"
#include "platform/loop/SingletonBase.h"
#include "ui/menus/ContextViewContainer.h"

namespace Dravik::VelantoConnect {

/// A menu of which exactly one item is ticked. Its first item stands for the value -1.
class ToggleContextMenuController : public QObject, public Single::SingletonBase<ToggleContextMenuController>
{
public:
    explicit ToggleContextMenuController(QStringList captions, QObject* parent = nullptr);
    ~ToggleContextMenuController() override;

    /// Ticks the item `selectedIndex` + 1 and opens the menu.
    void Setup(int selectedIndex, QPointF position = Input::MousePosition());

    /// Raised with the position of the ticked item whenever the menu goes, also without a new choice.
    Event<int> OnSelectionCompleted;

private:
    ContextView ViewAt(int position);

    QStringList m_captions;
    int m_ticked = 0;
    QPointer<ContextViewContainer> m_menu;
};

} // namespace Dravik::VelantoConnect
