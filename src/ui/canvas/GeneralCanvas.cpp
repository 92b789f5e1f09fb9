#include "ui/canvas/GeneralCanvas.h"

#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"

#include <QQuickWindow>

namespace Dravik::VelantoConnect {

namespace {
/// The stack looks at input before any screen does.
constexpr int PollOrder = -100;

void ConsumeKeyboard()
{
    for (const KeyCode key : Input::KeysDown()) {
        if (key < KeyCode::Mouse0 || key > KeyCode::Mouse6)
            Input::ConsumeKey(key);
    }
}
} // namespace

GeneralCanvas::GeneralCanvas()
{
    FrameLoop::OnFrameStart.Attach(this, &GeneralCanvas::PollTop, PollOrder);
}

void GeneralCanvas::Push(Visual* visual, Stacking stacking)
{
    if (Contains(visual))
        return;
    if (visual->parent())
        connect(visual, &QObject::destroyed, this, &GeneralCanvas::Drop, Qt::UniqueConnection);
    if (stacking == Stacking::Floating) {
        m_floating.Append(visual);
        return;
    }
    // Only what has arrived so far: a key pressed once the visual is there, even in the very next frame, is
    // its own.
    m_skippedChanges = Input::ChangesArrived();
    const int index = stacking == Stacking::Informing ? InformingIndex() : m_stack.Count();
    if (stacking != Stacking::Covering) {
        // The interactive ones keep the order of the stack.
        const auto above = std::ranges::count_if(
            m_interactive, [&](const QObject* other) { return m_stack.IndexOf(other) >= index; });
        m_interactive.insert(m_interactive.end() - above, visual);
    }
    m_stack.Insert(index, visual);
}

int GeneralCanvas::InformingIndex() const
{
    for (int index = m_stack.Count() - 1; index >= 0; --index) {
        if (m_stack.At(index)->HoldsBackInformation())
            return index;
    }
    return m_stack.Count();
}

void GeneralCanvas::Remove(const Visual* visual)
{
    Instance().Drop(visual);
}

void GeneralCanvas::Drop(const QObject* visual)
{
    if (m_stack.IndexOf(visual) >= 0) {
        SkipPendingInput();
        m_changesBeforeClosing = Input::ChangesArrived();
    }
    std::erase(m_interactive, visual);
    m_stack.Remove(visual);
    m_floating.Remove(visual);
}

bool GeneralCanvas::Contains(const Visual* visual)
{
    return Instance().m_stack.IndexOf(visual) >= 0 || Instance().m_floating.IndexOf(visual) >= 0;
}

bool GeneralCanvas::IsTopMost(const Visual* visual)
{
    const auto& interactive = Instance().m_interactive;
    return !interactive.empty() && interactive.back() == visual;
}

bool GeneralCanvas::TakeKey(std::initializer_list<KeyCode> keys)
{
    const auto pressed = std::ranges::find_if(keys, Input::GetKeyDown);
    if (pressed == keys.end())
        return false;
    Input::ConsumeKey(*pressed);
    return true;
}

void GeneralCanvas::SkipPendingInput()
{
    // Qt delivers an event at once, and `Input` reports it in the following frame, or later when keys
    // came faster than frames: the Return that closed a box must not reach the one it opened.
    GeneralCanvas& canvas = Instance();
    canvas.m_skippedFrame = FrameLoop::FrameCount() + 1;
    canvas.m_skippedChanges = Input::ChangesArrived();
}

void GeneralCanvas::endTyping() const
{
    QQuickItem* focused = Input::Window() ? Input::Window()->activeFocusItem() : nullptr;
    if (focused && (focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit")))
        focused->setFocus(false);
}

void GeneralCanvas::PollTop()
{
    // The skipped changes are reported in the frame that takes the last of them, so that one is skipped too.
    const bool skippedAreOver = m_takenBeforeThisFrame >= m_skippedChanges;
    // A box that a key closed, such as a field's Return, has gone before the key is reported: the screen
    // beneath must not take that key as its own.
    if (m_takenBeforeThisFrame < m_changesBeforeClosing)
        ConsumeKeyboard();
    m_takenBeforeThisFrame = Input::ChangesTaken();
    if (!m_stack.IsEmpty() && FrameLoop::FrameCount() > m_skippedFrame && skippedAreOver)
        m_stack.Last()->PollInput();
}

void InputClaim::SetActive(bool active)
{
    if (std::exchange(m_active, active) == active)
        return;
    GeneralCanvas::SkipPendingInput();
    if (active) {
        FrameLoop::OnEndOfFrame.Attach(this, GeneralCanvas::SkipPendingInput);
        // For one frame longer than the claim lasts, which is when the key that ended it is reported.
        const auto keepKeysFromScreen = [this] {
            ConsumeKeyboard();
            if (!m_active)
                FrameLoop::OnFrameStart.Detach(this);
        };
        FrameLoop::OnFrameStart.Detach(this);
        FrameLoop::OnFrameStart.Attach(this, keepKeysFromScreen, PollOrder);
    } else {
        FrameLoop::OnEndOfFrame.Detach(this);
    }
    emit activeChanged();
}

} // namespace Dravik::VelantoConnect
