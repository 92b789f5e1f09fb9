#include "ui/inspector/windows/InspectWindow.h"

#include "core/settings/PreferenceKeys.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "platform/motion/Tween.h"
#include "platform/system/Preferences.h"
#include "platform/system/ScreenManager.h"
#include "ui/canvas/GeneralCanvas.h"
#include "ui/inspector/windows/RuntimeInspectEditor.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Dravik::VelantoConnect {

namespace {

constexpr double WindowWidth = 400;
constexpr double MiniWindowWidth = 280;

struct InspectWindowHistoryData
{
    Vector2 Position;
    bool WasDragged = false;
};

/// Where the window of each title was last closed, for this run.
QHash<QString, InspectWindowHistoryData> g_windowHistory;

QVariant ToView(std::optional<Vector2> position)
{
    return position ? QVariant(QPointF(position->x, -position->y)) : QVariant();
}

} // namespace

InspectWindow::InspectWindow(bool isMiniWindow)
    : InspectContainer("InspectWindowView")
    , m_isMini(isMiniWindow)
{
    SetWidth(isMiniWindow ? MiniWindowWidth : WindowWidth);
    ScreenManager::OnUnload.Attach(this, &InspectWindow::Exit, RuntimeInspectEditor::ExitOrder);
    if (isMiniWindow)
        ShakeOncePerInstallation();
}

int InspectWindow::TotalWindowCount()
{
    return static_cast<int>(RuntimeInspectEditor::InstantiatedWindows().size());
}

void InspectWindow::SetContext(const QString& title, std::optional<Vector2> startPosition)
{
    SetWindowName(title);
    if (const auto remembered = g_windowHistory.constFind(title); remembered != g_windowHistory.cend()) {
        m_dragged = remembered->WasDragged;
        SetPosition(remembered->Position);
    } else if (startPosition) {
        SetPosition(*startPosition);
    }
}

void InspectWindow::SetPosition(Vector2 position)
{
    m_position = position;
    emit moved();
}

void InspectWindow::dragTo(QPointF viewPosition, QSizeF canvas)
{
    // Enough of the title bar stays on the canvas to drag the window back.
    constexpr double Reach = 1 / 2.05;
    constexpr double BottomMargin = 100;
    const double side = canvas.width() * Reach;
    const double top = canvas.height() * Reach;
    m_dragged = true;
    SetPosition({static_cast<float>(std::clamp(viewPosition.x(), -side, side)),
                 static_cast<float>(std::clamp(-viewPosition.y(), std::min(BottomMargin - top, top), top))});
}

QVariant InspectWindow::ViewPosition() const
{
    return ToView(m_position);
}

QVariant InspectWindow::ViewLineTarget() const
{
    return ToView(m_lineTarget);
}

void InspectWindow::TryExit()
{
    if (m_canClose && GeneralCanvas::IsTopMost(this))
        Exit();
}

void InspectWindow::Exit()
{
    if (std::exchange(m_closed, true))
        return;
    FinishEditing();
    if (m_position)
        g_windowHistory[m_title] = {*m_position, m_dragged};
    GeneralCanvas::Remove(this);
    RuntimeInspectEditor::RemoveWindow(this);
    OnExit.Raise();
}

void InspectWindow::PollInput()
{
    // The frame sees a press where it was made, but a quick drag may have moved the window away from
    // that place before then.
    const bool pressed = Input::GetMouseButtonDown(MouseButton::Left);
    const bool pressedBeside = pressed && !TakeTitleBarGrab() && !IsPointerInside();
    if (m_canClose && (pressedBeside || GeneralCanvas::TakeKey({KeyCode::Escape})))
        TryExit();
}

void InspectWindow::grabTitleBar()
{
    m_titleBarGrabFrame = FrameLoop::FrameCount();
}

/// A press reaches the frames at most a frame after the title bar has it; one that a window beneath took
/// is soon forgotten.
bool InspectWindow::TakeTitleBarGrab()
{
    constexpr std::int64_t FramesAtMost = 2;
    const std::optional<std::int64_t> grabbed = std::exchange(m_titleBarGrabFrame, std::nullopt);
    return grabbed && FrameLoop::FrameCount() - *grabbed <= FramesAtMost;
}

/// Shows a new user that the window can be moved.
void InspectWindow::ShakeOncePerInstallation()
{
    constexpr double Seconds = 0.5;
    constexpr double StrengthPixels = 10;
    constexpr double HalfSwings = 5;
    if (Preferences::HasKey(PreferenceKeys::InspectorHasShaken))
        return;
    Preferences::SetInt(PreferenceKeys::InspectorHasShaken, 1);
    Tween::Progress(this, Seconds, [this](double share) {
        const double phase = share * HalfSwings * std::numbers::pi;
        m_shake = QPointF(std::sin(phase), std::sin(2 * phase) / 2) * StrengthPixels;
        emit moved();
    }).SetEase(Ease::Linear);
}

} // namespace Dravik::VelantoConnect
