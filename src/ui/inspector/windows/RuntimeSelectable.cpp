/*
 * Keeps an object's selected flag and passes each selection on to RuntimeInspectEditor, which
 * unselects the object before it.
 */
#include "ui/inspector/windows/RuntimeSelectable.h"

#include "core/state/Static.h"
#include "platform/input/Input.h"
#include "ui/inspector/windows/RuntimeInspectEditor.h"

namespace Dravik::VelantoConnect {

void RuntimeSelectable::Select()
{
    m_selected = true;
    emit selectedChanged();
    RuntimeInspectEditor::NotifySelected(this);
}

void RuntimeSelectable::Unselect()
{
    m_selected = false;
    emit selectedChanged();
}

void RuntimeSelectable::pointerDown()
{
    if (Static::IsEditor)
        Guarded([this] { Select(); });
}

void RuntimeSelectable::Update()
{
    // Ends the selection even if it is another object's; once it is null, further calls return
    // without raising the event.
    if (Input::GetMouseButton(MouseButton::Right))
        RuntimeInspectEditor::SetActiveSelection(nullptr);
}

} // namespace Dravik::VelantoConnect
