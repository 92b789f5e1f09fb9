#pragma once

#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// Chooses the render loop, the base style and how large buffers are allocated. Call it before the
/// QGuiApplication is made.
void PrepareQtQuick();

/// Gives what the heap holds free back to the system once no window has drawn a frame in motion for a tenth
/// of a second, once for each such rest. The frame loop calls it after each frame.
void ReturnFreeMemory();

/// Says that what changes on screen in this frame is only ambient motion, such as the slow pulse of areas,
/// which a frame drawn a few milliseconds late would not spoil: the frame then leaves the windows at rest.
void NoteAmbientFrame();

/// Lets an engine find the built-in modules.
void PrepareQmlEngine(QQmlEngine& engine);

/// Hands QML an object that C++ goes on owning: for the `create` function of a QML_SINGLETON, and for an
/// object without a parent that a Q_INVOKABLE returns, which QML would otherwise delete.
template <typename T>
T* KeptByCpp(T* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

} // namespace Dravik::VelantoConnect
