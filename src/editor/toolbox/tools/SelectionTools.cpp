/*
 * Gives up the selection on a right press or a click on empty map while the selection tool is
 * active. The placing tools call ValidateSelection on a left press: it selects the marker at the
 * pointer and then makes the selection tool the active one. MagicTool supplies only its name and
 * help here.
 */
#include "editor/toolbox/tools/SelectionTools.h"

#include "core/text/STR.h"
#include "platform/input/Input.h"
#include "platform/loop/Waits.h"

namespace Dravik::VelantoConnect {

QString MagicTool::GetName() const
{
    return STR::Pick("Akıllı Araç", "Magic Tool");
}

QString MagicTool::GetUsage() const
{
    return STR::Pick(
        "Tıklamak seçer. Sağ tık çizime başlar, tıklamak nokta ekler. Son noktaya tıklamak çizgiyi, "
        "ilk noktaya tıklamak alanı bitirir (Shift ile içindekileri seçer, Alt ile bırakır).",
        "A click selects. A right click starts a drawing and clicks add points. Click the last point to "
        "end a line, or the first to close an area (with Shift it selects what is inside, with Alt it "
        "deselects).");
}

CursorSelectionTool::CursorSelectionTool(IToolbox& toolbox, ISelectionHandler& selectionHandler)
    : BaseSelectableTool(toolbox)
    , m_selectionHandler(selectionHandler)
{}

QString CursorSelectionTool::GetName() const
{
    return STR::Pick("Seçim Aracı", "Selection Tool");
}

QString CursorSelectionTool::GetUsage() const
{
    return STR::Pick("Bir göstergeye tıklayın. Shift seçime ekler; Shift ile sürüklemek bir alanı seçer.",
                     "Click a marker. Shift adds to the selection; a drag with Shift selects an area.");
}

void CursorSelectionTool::OnUpdate()
{
    // Judged at the press, not at the release: a press on a marker passes false, so its release
    // leaves the selection alone.
    if (Input::GetMouseButtonDown(MouseButton::Left))
        m_clicksOnEmptyMap.WatchPress(!FindSelectable());
    if (Input::GetMouseButtonDown(MouseButton::Right) || m_clicksOnEmptyMap.IsClick())
        m_selectionHandler.TryLeavingSelection();
}

bool CursorSelectionTool::ValidateSelection()
{
    ISelectable* selectable = FindSelectable();
    if (!selectable)
        return false;

    // The release of this press comes to this tool, and must not undo the selection.
    m_clicksOnEmptyMap.WatchPress(false);
    selectable->Select();
    // The switch waits, so the calling tool stays active for the rest of this frame. The toolbox
    // runs the task and stops it when disabled, in which case the marker has been selected but the
    // tool does not change.
    Toolbox().BeginCoroutine(SelectAtEndOfFrame());
    return true;
}

ISelectable* CursorSelectionTool::FindSelectable() const
{
    // With Control held, a miss can still find the marker with the nearest point.
    return MapInput::IsControlHeld() ? m_selectionHandler.FindSelectableAtNearCursorPosition()
                                     : m_selectionHandler.FindSelectableAtCursorPosition();
}

Task<> CursorSelectionTool::SelectAtEndOfFrame()
{
    co_await EndOfFrame();
    Select();
}

} // namespace Dravik::VelantoConnect
