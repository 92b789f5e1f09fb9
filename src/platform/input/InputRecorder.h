#pragma once

#include "platform/input/Input.h"

#include <QHash>
#include <QObject>

#include <deque>
#include <optional>

class QMouseEvent;
class QTouchEvent;

namespace Dravik::VelantoConnect {

/// One thing that the user did.
struct InputChange
{
    enum class Kind { Press, Release, Move, Scroll, Fingers, ReleaseAll };

    Kind What = Kind::Move;
    KeyCode Key = KeyCode::None;
    std::optional<QPointF> Position;
    double Notches = 0;
    std::vector<TouchPoint> Fingers;
    /// Noted before Qt Quick handles the event, which may close the menu or the field that it went to.
    bool WasOverUi = false;
    bool WasTyping = false;
    /// The position came from a finger, not from a mouse.
    bool ByFinger = false;
};

/// Listens to a window and queues what happens in it, until a frame takes it.
class InputRecorder : public QObject
{
public:
    explicit InputRecorder(QQuickWindow* window);

    QQuickWindow* Window() const { return m_window; }
    bool IsOverUi(QPointF position) const;
    bool IsTyping() const;

    std::deque<InputChange> Changes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RecordKey(const QKeyEvent& event);
    void RecordMouse(const QMouseEvent& event);
    void RecordTouch(const QTouchEvent& event);
    void RecordButton(KeyCode button, bool pressed, QPointF position, bool byFinger = false);
    void RecordMove(QPointF position, bool byFinger = false);

    QQuickWindow* m_window;
    /// A key is released under the number it was pressed with, even if Shift has changed its meaning since.
    QHash<quint32, KeyCode> m_keysByScanCode;
    std::optional<int> m_firstFinger;
};

} // namespace Dravik::VelantoConnect
