#pragma once

#include <cstdint>

#include "platform/input/KeyCode.h"

#include <QPointF>

#include <vector>

class QQuickItem;
class QQuickWindow;

namespace Dravik::VelantoConnect {

enum class MouseButton { Left, Right, Middle };

struct TouchPoint
{
    int Id = 0;
    QPointF Position;
    /// Movement in this frame.
    QPointF Delta;
};

/// The state of keys, mouse and fingers, for code that polls once per frame. It only watches: Qt Quick
/// still gets every event.
///
/// Positions are in the window's logical pixels, y down (`QQuickItem::mapFromScene` takes them). Input that
/// arrives faster than frames is spread over several, so a press and its release never share a frame and
/// each is seen at its own position. The first finger also acts as the left mouse button; held still for half
/// a second where no control is, it clicks the right one instead.
class Input
{
public:
    static void Watch(QQuickWindow* window);
    static QQuickWindow* Window();

    /// Went down in this frame. Auto-repeat does not count; mouse buttons count as `Mouse0` and up.
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    static bool AnyKey();
    /// Every key that went down in this frame, by ascending code.
    static std::vector<KeyCode> KeysDown();
    /// Hides this frame's press of the key from everyone who asks later in the frame.
    static void ConsumeKey(KeyCode key);

    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static QPointF MousePosition();
    /// The pointer was last put where it is by a finger; a mouse that moves takes it back.
    static bool PointerIsFinger();
    static QPointF MouseDelta();
    /// Wheel notches in this frame, positive away from the user.
    static double MouseScroll();
    static const std::vector<TouchPoint>& Touches();

    /// Marks an item that shows the world (the map), until it is destroyed.
    static void AddWorldSurface(QQuickItem* item);
    /// False only while the topmost item under the pointer that takes pointer input is a world surface. A
    /// bare Rectangle takes none; a Control, a MouseArea or an item with a pointer handler does. In the frame
    /// of a press or release it tells how things stood when that happened.
    static bool IsPointerOverUi();
    /// Also true in the frame of a key press that went to a text field which has lost the focus since.
    static bool IsTextFieldFocused();

    /// How many changes have arrived so far, and how many of them frames have taken in. A frame reports a
    /// change only once it is taken, which can be several frames after the window has acted on it.
    static std::uint64_t ChangesArrived();
    static std::uint64_t ChangesTaken();

    /// Takes in the input that has arrived. For the frame loop.
    static void BeginFrame();
    /// Forgets all that is held or waiting.
    static void Reset();

private:
    static void GiveHoldAsRightClick();
};

} // namespace Dravik::VelantoConnect
