#include "platform/input/Input.h"

#include "platform/input/HitTest.h"
#include "platform/input/InputRecorder.h"
#include "platform/loop/FrameLoop.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPointer>
#include <QStyleHints>

#include <set>

namespace Dravik::VelantoConnect {

namespace {

using Kind = InputChange::Kind;

/// How long a finger stays still on the map for what a right click is to a mouse there.
constexpr double HoldSeconds = 0.5;

/// The first finger, while it has not moved since it went down.
struct Hold
{
    std::optional<double> Since;
    QPointF From;
    /// The hold has been given to the map as a right click; its release is then no left click.
    bool Given = false;
};

/// What holds for one frame only.
struct Frame
{
    std::set<KeyCode> Down;
    std::set<KeyCode> Up;
    QPointF StartPosition;
    double Scroll = 0;
    bool ButtonChanged = false;
    bool WasTyping = false;
    std::optional<bool> IsOverUi;
};

QPointer<InputRecorder> s_recorder;
Frame s_frame;
std::set<KeyCode> s_held;
QPointF s_position;
bool s_positionByFinger = false;
Hold s_hold;
bool s_holdEnding = false;
std::vector<TouchPoint> s_touches;
std::uint64_t s_taken = 0;

KeyCode CodeOf(MouseButton button)
{
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + static_cast<int>(button));
}

/// Whether taking the change now would hide something that this frame has to show.
bool BelongsToNextFrame(const InputChange& change)
{
    if (change.Position && s_frame.ButtonChanged)
        return true;
    if (change.What == Kind::Release || change.What == Kind::ReleaseAll)
        return !s_frame.Down.empty() || s_frame.ButtonChanged;
    return change.What == Kind::Press && !s_frame.Up.empty();
}

void MoveFingers(std::vector<TouchPoint> fingers)
{
    for (TouchPoint& finger : fingers) {
        const auto before = std::ranges::find(s_touches, finger.Id, &TouchPoint::Id);
        if (before != s_touches.end())
            finger.Delta = before->Delta + finger.Position - before->Position;
    }
    s_touches = std::move(fingers);
}

void Apply(const InputChange& change)
{
    s_position = change.Position.value_or(s_position);
    if (change.Position)
        s_positionByFinger = change.ByFinger;
    if (change.Position && change.Key != KeyCode::None) {
        s_frame.ButtonChanged = true;
        s_frame.IsOverUi = change.WasOverUi;
    }

    switch (change.What) {
    case Kind::Press:
        if (change.Key == KeyCode::Mouse0)
            s_hold = change.ByFinger ? Hold{.Since = FrameLoop::Time(), .From = *change.Position} : Hold{};
        s_held.insert(change.Key);
        s_frame.Down.insert(change.Key);
        s_frame.WasTyping |= change.WasTyping;
        // The way to the place of a press is no part of the drag that may follow.
        s_frame.StartPosition = change.Position.value_or(s_frame.StartPosition);
        break;
    case Kind::Release:
        if (s_held.erase(change.Key) && !(change.Key == KeyCode::Mouse0 && s_hold.Given))
            s_frame.Up.insert(change.Key);
        if (change.Key == KeyCode::Mouse0)
            s_hold = {};
        break;
    case Kind::ReleaseAll:
        // Drags end, but the release is no click on the map.
        s_frame.Up.merge(std::exchange(s_held, {}));
        s_frame.IsOverUi = true;
        s_touches.clear();
        s_hold = {};
        break;
    case Kind::Scroll:
        s_frame.Scroll += change.Notches;
        break;
    case Kind::Fingers:
        MoveFingers(change.Fingers);
        break;
    case Kind::Move:
        break;
    }
}

} // namespace

void Input::Watch(QQuickWindow* window)
{
    delete s_recorder;
    Reset();
    s_recorder = new InputRecorder(window);
}

QQuickWindow* Input::Window()
{
    return s_recorder ? s_recorder->Window() : nullptr;
}

bool Input::GetKeyDown(KeyCode key)
{
    return s_frame.Down.contains(key);
}

bool Input::GetKey(KeyCode key)
{
    return s_held.contains(key);
}

bool Input::GetKeyUp(KeyCode key)
{
    return s_frame.Up.contains(key);
}

bool Input::AnyKeyDown()
{
    return !s_frame.Down.empty();
}

bool Input::AnyKey()
{
    return !s_held.empty();
}

std::vector<KeyCode> Input::KeysDown()
{
    return {s_frame.Down.begin(), s_frame.Down.end()};
}

void Input::ConsumeKey(KeyCode key)
{
    s_frame.Down.erase(key);
}

bool Input::GetMouseButtonDown(MouseButton button)
{
    return GetKeyDown(CodeOf(button));
}

bool Input::GetMouseButton(MouseButton button)
{
    return GetKey(CodeOf(button));
}

bool Input::GetMouseButtonUp(MouseButton button)
{
    return GetKeyUp(CodeOf(button));
}

QPointF Input::MousePosition()
{
    return s_position;
}

bool Input::PointerIsFinger()
{
    return s_positionByFinger;
}

QPointF Input::MouseDelta()
{
    return s_position - s_frame.StartPosition;
}

double Input::MouseScroll()
{
    return s_frame.Scroll;
}

const std::vector<TouchPoint>& Input::Touches()
{
    return s_touches;
}

void Input::AddWorldSurface(QQuickItem* item)
{
    MarkAsWorldSurface(item);
}

bool Input::IsPointerOverUi()
{
    if (!s_frame.IsOverUi)
        s_frame.IsOverUi = !s_recorder || s_recorder->IsOverUi(s_position);
    return *s_frame.IsOverUi;
}

bool Input::IsTextFieldFocused()
{
    return s_frame.WasTyping || (s_recorder && s_recorder->IsTyping());
}

// A touch screen has no right button: a finger held still on the map stands for it there. Controls have
// holds of their own.
void Input::GiveHoldAsRightClick()
{
    const KeyCode right = KeyCode::Mouse1;
    if (std::exchange(s_holdEnding, false) && s_held.erase(right))
        s_frame.Up.insert(right);
    if (!s_hold.Since || s_hold.Given)
        return;
    const double slop = QGuiApplication::styleHints()->startDragDistance();
    if (!s_held.contains(KeyCode::Mouse0) || s_touches.size() > 1
        || QLineF(s_hold.From, s_position).length() > slop) {
        s_hold = {};
        return;
    }
    if (FrameLoop::Time() - *s_hold.Since < HoldSeconds)
        return;
    if (IsPointerOverUi()) {
        s_hold = {};
        return;
    }
    s_hold.Given = true;
    s_held.insert(right);
    s_frame.Down.insert(right);
    s_holdEnding = true;
}

void Input::BeginFrame()
{
    s_frame = {.StartPosition = s_position};
    for (TouchPoint& finger : s_touches)
        finger.Delta = {};
    if (!s_recorder)
        return;

    auto& changes = s_recorder->Changes;
    for (; !changes.empty() && !BelongsToNextFrame(changes.front()); changes.pop_front(), ++s_taken)
        Apply(changes.front());
    GiveHoldAsRightClick();
}

std::uint64_t Input::ChangesArrived()
{
    return s_taken + (s_recorder ? s_recorder->Changes.size() : 0);
}

std::uint64_t Input::ChangesTaken()
{
    return s_taken;
}

void Input::Reset()
{
    s_frame = {.StartPosition = s_position};
    s_held.clear();
    s_touches.clear();
    s_positionByFinger = false;
    s_hold = {};
    s_holdEnding = false;
    if (s_recorder) {
        s_taken += s_recorder->Changes.size();
        s_recorder->Changes.clear();
    }
}

} // namespace Dravik::VelantoConnect
