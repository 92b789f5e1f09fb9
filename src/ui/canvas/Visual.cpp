/*
 * Gives a C++ object the address of its QML drawing and a pointer test against its frame.
 */
#include "ui/canvas/Visual.h"

#include "platform/input/Input.h"

namespace Dravik::VelantoConnect {

Visual::Visual(const QString& view, const QString& module)
    : m_viewUrl(QString("qrc:/qt/qml/Velanto/%1/%2.qml").arg(module, view))
{}

void Visual::SetFrame(QQuickItem* frame)
{
    m_frame = frame;
    emit frameChanged();
}

bool Visual::IsPointerInside() const
{
    // Without a frame the pointer counts as outside.
    return m_frame && m_frame->contains(m_frame->mapFromScene(Input::MousePosition()));
}

} // namespace Dravik::VelantoConnect
