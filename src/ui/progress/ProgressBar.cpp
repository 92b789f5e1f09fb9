/*
 * Shows the progress of one job by counting steps up to the number given to Initialize(), and
 * closes itself at the last one. An abort closes it early and runs the caller's action. When asked
 * to, it follows the data server connection and changes its text and color while that is lost.
 */
#include "ui/progress/ProgressBar.h"

#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "platform/math/Color.h"
#include "ui/canvas/GeneralCanvas.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr Color ValidColor{0, 0.086f, 0.78f, 1};
constexpr Color InvalidColor{1, 0.0812667f, 0, 0.3019608f};

} // namespace

ProgressBar::ProgressBar()
    : Visual("StepProgressView")
{}

ProgressBar* ProgressBar::Initialize(const QString& progressText, int processCount, bool isAbortable,
                                     Action onAbort, bool testConnection)
{
    m_text = m_startText = progressText;
    m_stepCount = processCount;
    m_abortable = isAbortable;
    m_onAbort = std::move(onAbort);
    if (testConnection)
        EventManager::OnDataServerConnectionChanged.Attach(this, &ProgressBar::ConnectionStatusChanged);
    return GeneralCanvas::Add(this, Stacking::Covering);
}

void ProgressBar::Guncelle()
{
    Change(m_doneCount, m_doneCount + 1);
    // With 3 steps the third call closes the bar; with 0 steps the first call does.
    if (m_doneCount >= m_stepCount)
        Close();
}

void ProgressBar::Close()
{
    // A bar that is no longer the current one must not clear the pointer to its successor.
    if (instance == this)
        instance = nullptr;
    GeneralCanvas::Remove(this);
}

void ProgressBar::clickedAbort()
{
    Close();
    // m_onAbort is read after Close(), so the bar must outlive its removal from the canvas.
    Guarded([this] { Invoke(m_onAbort); });
}

QColor ProgressBar::BarColor() const
{
    return (m_connected ? ValidColor : InvalidColor).ToQColor();
}

void ProgressBar::ConnectionStatusChanged(bool isConnected)
{
    // A repeated report changes nothing, so a text from SetText() stays. A real reconnection
    // brings back m_startText instead.
    if (std::exchange(m_connected, isConnected) == isConnected)
        return;
    m_text = isConnected ? m_startText : STR::WaitingConnection();
    emit changed();
}

} // namespace Dravik::VelantoConnect
