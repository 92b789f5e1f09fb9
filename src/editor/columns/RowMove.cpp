/*
 * Runs one row move from Begin to either moveHere or cancel, while Update reports the pointer and
 * watches the keys and buttons. The target row is kept after the move ends, so Confirmed_MoveHere
 * can still read it.
 */
#include "editor/columns/RowMove.h"

#include "platform/input/Input.h"

namespace Dravik::VelantoConnect {

void RowMove::Begin(const QString& name)
{
    m_name = name;
    placeAt(-1, false);
    SetMoving(true);
}

void RowMove::placeAt(int row, bool after)
{
    m_row = row;
    m_isAfter = after;
    emit placeChanged();
}

void RowMove::moveHere()
{
    if (!m_isMoving)
        return;
    SetMoving(false);
    Guarded([this] { Confirmed_MoveHere(); });
}

void RowMove::cancel()
{
    if (!m_isMoving)
        return;
    SetMoving(false);
    OnCancelled();
}

void RowMove::SetMoving(bool moving)
{
    m_isMoving = moving;
    // A start clears the drag mark too, so followDrag takes effect only when called after Begin.
    m_isDragged = false;
    m_column.Rows()->UpdateAllRows();
    emit changed();
}

void RowMove::Update()
{
    if (!m_isMoving)
        return;
    // Sent before the release is tested, so a listener can set the final place first.
    emit pointerAt(Input::MousePosition());
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetMouseButtonDown(MouseButton::Right))
        cancel();
    else if (m_isDragged && Input::GetMouseButtonUp(MouseButton::Left))
        emit dragEnded(Input::MousePosition());
}

} // namespace Dravik::VelantoConnect
