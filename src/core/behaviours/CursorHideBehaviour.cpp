/*
 * Sums the frame time in which the mouse stands still, and sets or lifts a blank cursor as that
 * sum passes the limit.
 */
#include "core/behaviours/CursorHideBehaviour.h"

#include "platform/input/Input.h"

#include <QCursor>
#include <QGuiApplication>

namespace Dravik::VelantoConnect {

CursorHideBehaviour::~CursorHideBehaviour()
{
    SetCursorHidden(false);
}

void CursorHideBehaviour::Update()
{
    constexpr double hideAfterSeconds = 2;
    m_restSeconds = Input::MouseDelta().isNull() ? m_restSeconds + FrameLoop::DeltaTime() : 0;
    SetCursorHidden(m_restSeconds >= hideAfterSeconds);
}

void CursorHideBehaviour::SetCursorHidden(bool hidden)
{
    // Qt stacks override cursors, so each one set needs exactly one restore.
    if (std::exchange(m_isHidden, hidden) == hidden)
        return;
    if (hidden)
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace Dravik::VelantoConnect
