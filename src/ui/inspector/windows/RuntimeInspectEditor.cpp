/*
 * Keeps the list of open windows and the one selected object, both shared by the whole program.
 * Drawing a window looks its title up in that list, makes or empties the window, and then gives it
 * title and place through SetContext. A window leaves the list when its Exit calls RemoveWindow.
 */
#include "ui/inspector/windows/RuntimeInspectEditor.h"

#include "platform/input/Input.h"
#include "ui/canvas/GeneralCanvas.h"
#include "ui/inspector/windows/InspectWindowUtils.h"
#include "ui/inspector/windows/RuntimeSelectable.h"

namespace Dravik::VelantoConnect {

namespace {

std::vector<InspectWindow*> g_windows;
QPointer<RuntimeSelectable> g_selection;

InspectWindow* InstantiateInspectWindow(const QString& windowName, bool miniWindow)
{
    const auto open = std::ranges::find(g_windows, windowName, &InspectWindow::WindowName);
    // A new window has no title yet; it can be found by name only after the caller's SetContext.
    // For a window that is already open, miniWindow has no effect.
    if (open == g_windows.end())
        return GeneralCanvas::Add(g_windows.emplace_back(new InspectWindow(miniWindow)));

    InspectWindow* window = *open;
    window->Clear();
    // The click that asked for the window again is no click beside it.
    GeneralCanvas::SkipPendingInput();
    return window;
}

} // namespace

InspectWindow* RuntimeInspectEditor::DrawWindow(const QString& windowName, bool miniWindow)
{
    InspectWindow* window = InstantiateInspectWindow(windowName, miniWindow);
    window->SetContext(windowName);
    return window;
}

InspectWindow* RuntimeInspectEditor::DrawWindow(const QString& windowName, Vector2 startPosition,
                                                bool miniWindow)
{
    InspectWindow* window = InstantiateInspectWindow(windowName, miniWindow);
    // A position means the middle of the top edge, so half the width is taken off: a window 400
    // wide, asked for at x 300, sits at x 100 with its right edge on 300.
    window->SetContext(windowName, startPosition - Vector2{static_cast<float>(window->Width() / 2), 0});
    return window;
}

InspectWindow* RuntimeInspectEditor::DrawWindowAtPointer(const QString& windowName, bool miniWindow)
{
    InspectWindow* window = DrawWindow(windowName, miniWindow);
    // Comes after SetContext, so the pointer wins over a remembered place.
    window->SetPosition(InspectWindowUtils::FromScene(Input::MousePosition()));
    return window;
}

std::vector<InspectWindow*> RuntimeInspectEditor::InstantiatedWindows()
{
    return g_windows;
}

InspectWindow* RuntimeInspectEditor::GetLastWindow()
{
    return g_windows.empty() ? nullptr : g_windows.back();
}

void RuntimeInspectEditor::RemoveWindow(InspectWindow* window)
{
    std::erase(g_windows, window);
}

void RuntimeInspectEditor::ExitAllWindows()
{
    // Walks a copy, because each Exit erases its window from g_windows.
    for (InspectWindow* window : InstantiatedWindows())
        window->Exit();
}

RuntimeSelectable* RuntimeInspectEditor::ActiveSelection()
{
    return g_selection;
}

void RuntimeInspectEditor::SetActiveSelection(RuntimeSelectable* selectable)
{
    if (selectable == g_selection)
        return;
    if (g_selection)
        g_selection->Unselect();
    // The old object is unselected before this, so listeners of the event see the new selection
    // only.
    g_selection = selectable;
    ActiveSelectionOnChanged.Raise();
}

} // namespace Dravik::VelantoConnect
