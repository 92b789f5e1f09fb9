#pragma once

#include <QQmlEngine>

QT_FORWARD_DECLARE_CLASS(QQuickWindow)

namespace Dravik::VelantoConnect {

/// Chooses the render loop, the base style and how large buffers are allocated. Call it before the
/// QGuiApplication is made.
void PrepareQtQuick();

/// Gives what the heap holds free back to the system once no window has drawn a frame in motion for a tenth
/// of a second, once for each such rest. The frame loop calls it after each frame.
void ReturnFreeMemory();

/// Says that the window's next frame shows only ambient motion, such as the slow pulse of areas, which a
/// frame drawn a few milliseconds late would not spoil: that frame then leaves the windows at rest. Any other
/// frame of the window, also one drawn before the frame loop's next frame, is motion.
void NoteAmbientFrame(const QQuickWindow* window);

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
