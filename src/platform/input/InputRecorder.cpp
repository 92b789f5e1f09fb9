/*
 * Turns the events of one window into InputChange entries and appends them to a queue, from whose
 * front Input takes them frame by frame. The event filter sorts events by type and hands keys,
 * mouse and touch to a method each, which meet again in the shared button and move methods. As the
 * filter runs before the window handles an event, hit tests and focus are noted as they stood when
 * it arrived. The scan code table and the first finger's id last from one event to the next, until
 * a release or a general reset ends them.
 */
#include "platform/input/InputRecorder.h"

#include "platform/input/HitTest.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <bit>

namespace Dravik::VelantoConnect {

using Kind = InputChange::Kind;

// The window is the parent and deletes the recorder with itself, so m_window stays valid for as
// long as the recorder is in use.
InputRecorder::InputRecorder(QQuickWindow* window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

bool InputRecorder::IsOverUi(QPointF position) const
{
    return !IsWorldSurface(PointerTargetAt(m_window->contentItem(), position));
}

bool InputRecorder::IsTyping() const
{
    // An item can keep the active focus while hidden; it then does not count as being typed into.
    const QQuickItem* item = m_window->activeFocusItem();
    return item && item->isVisible() && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

bool InputRecorder::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        RecordKey(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        RecordMouse(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::Enter:
        // A window that appears beneath a resting pointer gets no move until the pointer moves: the entry
        // is what tells where it is, and so where the hover help of the control beneath it belongs.
        RecordMove(static_cast<QEnterEvent*>(event)->position());
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        RecordTouch(*static_cast<QTouchEvent*>(event));
        break;
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // The X11 platform turns the wheel sideways while Alt is held; Alt with the wheel is a gesture of
        // its own here, so the notch counts as the vertical one it was.
        const QPoint delta = wheel->angleDelta();
        // With Alt held, a delta of (120, 0) counts as 120 / 120 = 1 notch; without Alt the same
        // delta gives 0. The division is in double, so a fine wheel's step of 30 is kept as 0.25.
        const bool turnedSideways = wheel->modifiers().testFlag(Qt::AltModifier) && delta.y() == 0;
        const double notches =
            (turnedSideways ? delta.x() : delta.y()) / double{QWheelEvent::DefaultDeltasPerStep};
        Changes.push_back({.What = Kind::Scroll, .Position = wheel->position(), .Notches = notches});
        break;
    }
    case QEvent::TouchCancel:
    case QEvent::FocusOut:
        // A key still down now finds no entry when it is let go later, so its release gives None
        // and is not queued a second time.
        m_keysByScanCode.clear();
        m_firstFinger.reset();
        Changes.push_back({.What = Kind::ReleaseAll});
        break;
    default:
        break;
    }
    // False lets the event go on to the window.
    return false;
}

void InputRecorder::RecordKey(const QKeyEvent& event)
{
    // Auto-repeat would otherwise make a held key look as if it were pressed again and again.
    if (event.isAutoRepeat())
        return;
    const bool pressed = event.type() == QEvent::KeyPress;
    KeyCode key = KeyCodeOf(event);
    // Shift+8 may be pressed as Asterisk and, with Shift let go first, released as 8: the stored
    // code still releases Asterisk. An unknown scan code takes None, and a scan code of 0 is not
    // stored, so that event's own code stands.
    if (const quint32 scanCode = event.nativeScanCode()) {
        if (pressed)
            m_keysByScanCode[scanCode] = key;
        else
            key = m_keysByScanCode.take(scanCode);
    }
    if (key != KeyCode::None)
        Changes.push_back(
            {.What = pressed ? Kind::Press : Kind::Release, .Key = key, .WasTyping = IsTyping()});
}

void InputRecorder::RecordMouse(const QMouseEvent& event)
{
    // Qt also makes mouse events out of touches; RecordTouch has queued those already.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return;
    if (event.type() == QEvent::MouseMove)
        return RecordMove(event.position());

    // Qt numbers the buttons as bits, in the order of our codes.
    const int index = std::countr_zero(static_cast<unsigned>(event.button()));
    // Left is bit 1 and gives index 0, right is 2 and gives 1, middle is 4 and gives 2. No button
    // at all gives 32, which the range check drops.
    const auto button = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + index);
    if (button <= KeyCode::Mouse6)
        RecordButton(button, event.type() == QEvent::MouseButtonPress, event.position());
}

void InputRecorder::RecordTouch(const QTouchEvent& event)
{
    if (event.deviceType() != QInputDevice::DeviceType::TouchScreen || event.points().isEmpty())
        return;

    // Holds the fingers still down, so it is empty once the last one lifts and then clears the
    // list in Input.
    InputChange fingers{.What = Kind::Fingers};
    for (const QEventPoint& point : event.points()) {
        if (point.state() != QEventPoint::Released)
            fingers.Fingers.push_back({point.id(), point.position()});
    }
    // The role stays with this finger until it lifts; no other finger inherits it before a new
    // touch begins.
    if (event.type() == QEvent::TouchBegin)
        m_firstFinger = event.points().first().id();

    const auto first = std::ranges::find(event.points(), m_firstFinger, &QEventPoint::id);
    if (first != event.points().end()) {
        if (first->state() == QEventPoint::Pressed || first->state() == QEventPoint::Released)
            RecordButton(KeyCode::Mouse0, first->state() == QEventPoint::Pressed, first->position(), true);
        else
            RecordMove(first->position(), true);
        if (first->state() == QEventPoint::Released)
            m_firstFinger.reset();
    }
    // Queued even if the first finger is gone, and after its button or move, so the pointer is up
    // to date before the finger list.
    Changes.push_back(std::move(fingers));
}

void InputRecorder::RecordButton(KeyCode button, bool pressed, QPointF position, bool byFinger)
{
    Changes.push_back({.What = pressed ? Kind::Press : Kind::Release,
                       .Key = button,
                       .Position = position,
                       .WasOverUi = IsOverUi(position),
                       .ByFinger = byFinger});
}

void InputRecorder::RecordMove(QPointF position, bool byFinger)
{
    // Only the newest entry is replaced: a move before a press stays before it, and the order of
    // the queue holds.
    if (!Changes.empty() && Changes.back().What == Kind::Move)
        Changes.pop_back();
    Changes.push_back({.What = Kind::Move, .Position = position, .ByFinger = byFinger});
}

} // namespace Dravik::VelantoConnect
