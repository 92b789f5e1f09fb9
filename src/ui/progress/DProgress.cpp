/*
 * Drives the one overlay that Instance() returns. Show() sets up the text, bar and cancel action
 * of a new job before the overlay goes on the canvas; End() takes it off, drops the action and
 * zeroes the step counters. LateUpdate() turns those counters into the bar's share, or into a
 * toast while the overlay is hidden.
 */
#include "ui/progress/DProgress.h"

#include "core/text/STR.h"
#include "platform/loop/FrameLoop.h"
#include "ui/canvas/GeneralCanvas.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

DProgress::DProgress()
    : Visual("ProgressOverlayView")
{
    FrameLoop::OnLateUpdate.Attach(this, &DProgress::LateUpdate);
    m_tasks.OnFailed.Attach(this, &DProgress::ReportFailure);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        // Comes first so that a cancellable job still gets its cancel action; the StopAll() below
        // would stop its tasks without running it.
        cancel();
        // Also the jobs that cannot be stopped by hand: they may hold a player or a transfer, which has
        // threads of its own that must end while the application object is still whole.
        m_tasks.StopAll();
        if (InProgress())
            End();
    });
}

void DProgress::Begin(const QString& message, bool cancellable, Action cancelled)
{
    Instance().Show(message, false, cancellable, std::move(cancelled));
}

void DProgress::BeginFullScreen(const QString& message, bool cancellable, Action cancelled)
{
    Instance().Show(message, true, cancellable, std::move(cancelled));
}

void DProgress::Show(const QString& message, bool fullScreen, bool cancellable, Action cancelled)
{
    // The step counters are not reset here, so steps registered before Begin() still count.
    m_message = message.isEmpty() ? STR::PleaseWait() : message;
    m_info.clear();
    m_fill = 0;
    m_fullScreen = fullScreen;
    m_cancellable = cancellable;
    m_onCancelled = std::move(cancelled);
    emit changed();
    GeneralCanvas::Add(this, Stacking::Covering);
}

void DProgress::End()
{
    GeneralCanvas::Remove(&Instance());
    Instance().m_onCancelled = {};
    ClearProcess();
}

bool DProgress::InProgress()
{
    return GeneralCanvas::Contains(&Instance());
}

void DProgress::SetInfo(const QString& info)
{
    if (InProgress())
        Instance().Change(Instance().m_info, info);
}

void DProgress::cancel()
{
    if (!InProgress() || !m_cancellable)
        return;
    // Copied because End() empties m_onCancelled. The action runs last, when the overlay is
    // already down, so it may begin a new job without having it ended here.
    const Action cancelled = m_onCancelled;
    m_tasks.StopAll();
    End();
    Guarded([&cancelled] { Invoke(cancelled); });
}

void DProgress::LateUpdate()
{
    // Once the counts meet, both go back to 0, so the next job does not add its steps to finished
    // ones.
    if (CurrentProcess < TotalProcess)
        ShowShare();
    else
        ClearProcess();
}

void DProgress::ShowShare()
{
    // The step in progress counts as the first one: with 4 steps, both 0 and 1 done give 0.25. A
    // job of a single step gives 1 at once and so never pops a percentage.
    Change(m_fill, static_cast<double>(std::max(CurrentProcess, 1)) / TotalProcess);
    if (InProgress())
        return;
    if (m_fill < 1)
        Popup::Pop(STR::ProcessingPercentage() + QString::number(qRound(m_fill * 100)), 1);
    else
        Popup::Kill();
}

void DProgress::ReportFailure()
{
    // Ends the overlay before the message appears. This also drops the cancel action, so a failure
    // does not run it.
    End();
    (new UyariPenceresi)->Hazirla(STR::Pick("İşlem tamamlanamadı.", "The operation could not be completed."));
}

} // namespace Dravik::VelantoConnect
