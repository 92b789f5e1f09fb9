#pragma once

#include "ui/inspector/windows/InspectWindow.h"

namespace Dravik::VelantoConnect {

class RuntimeSelectable;

/// Opens inspector windows by title, and knows which selectable object is selected.
class RuntimeInspectEditor
{
public:
    /// Windows close, and their `OnExit` runs, while the screen that is being left still exists.
    static constexpr int ExitOrder = -100;

    /// An open window of that title is emptied and reused.
    static InspectWindow* DrawWindow(const QString& windowName, bool miniWindow = false);
    /// Opens to the left of a point, such as one from `InspectWindowUtils::GetTargetLocation`.
    static InspectWindow* DrawWindow(const QString& windowName, Vector2 startPosition,
                                     bool miniWindow = false);

    /// Opens just below the pointer.
    static InspectWindow* DrawWindowAtPointer(const QString& windowName, bool miniWindow = false);

    /// In opening order.
    static std::vector<InspectWindow*> InstantiatedWindows();
    /// Null when none is open.
    static InspectWindow* GetLastWindow();
    static void RemoveWindow(InspectWindow* window);
    /// For a screen that opens on top of the present one; a change of screen does this by itself.
    static void ExitAllWindows();

    static RuntimeSelectable* ActiveSelection();
    /// Unselects the previous selection.
    static void SetActiveSelection(RuntimeSelectable* selectable);
    static void NotifySelected(RuntimeSelectable* selectable) { SetActiveSelection(selectable); }
    static inline Event<> ActiveSelectionOnChanged;
};

} // namespace Dravik::VelantoConnect
