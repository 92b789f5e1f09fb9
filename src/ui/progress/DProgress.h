#pragma once

#include "platform/loop/TaskOwner.h"
#include "ui/canvas/RunLong.h"
#include "ui/canvas/Visual.h"

namespace Dravik::VelantoConnect {

/// The overlay behind which long jobs run. It hosts their tasks, so that its cancel button can stop them
/// all, and shows the share of their steps that is done: on its bar, or as a toast while it is hidden.
class DProgress : public Visual, public RunLong<DProgress>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString info READ Info NOTIFY changed)
    Q_PROPERTY(double fill READ Fill NOTIFY changed)
    Q_PROPERTY(bool cancellable MEMBER m_cancellable NOTIFY changed)
    Q_PROPERTY(bool fullScreen MEMBER m_fullScreen NOTIFY changed)

public:
    static inline int CurrentProcess = 0;
    static inline int TotalProcess = 0;

    /// Dims the screen. `cancelled` runs after the user has stopped the tasks.
    static void Begin(const QString& message = {}, bool cancellable = false, Action cancelled = {});
    /// Hides the screen.
    static void BeginFullScreen(const QString& message = {}, bool cancellable = false, Action cancelled = {});
    static void End();
    static bool InProgress();

    /// Takes what `TaskOwner::Run` takes. An exception that ends the task also ends the overlay.
    template <typename T, typename... Callback>
    static TaskHandle Run(Task<T> task, Callback... then)
    {
        return Instance().m_tasks.Run(std::move(task), std::move(then)...);
    }

    /// Ignored while the overlay is hidden.
    static void SetInfo(const QString& info);
    static void AddProcess(int count = 1) { Instance().TotalProcess += count; }
    /// Counts one step as done.
    static void RemoveProcess() { CurrentProcess = std::min(CurrentProcess + 1, TotalProcess); }
    static void ClearProcess() { CurrentProcess = TotalProcess = 0; }

    /// What the cancel button does; nothing while no cancellable job is shown.
    Q_INVOKABLE void cancel();
    /// A warning that a job gives on its way would cover the cancel button, so it waits for the job's end.
    bool HoldsBackInformation() const override { return m_cancellable; }

    QString Message() const { return m_message; }
    QString Info() const { return m_info; }
    /// From 0 to 1; 0 until the job has registered steps.
    double Fill() const { return m_fill; }

private:
    friend RunLong;
    DProgress();

    void Show(const QString& message, bool fullScreen, bool cancellable, Action cancelled);
    void LateUpdate();
    void ShowShare();
    void ReportFailure();

    QString m_message;
    QString m_info;
    double m_fill = 0;
    bool m_cancellable = false;
    bool m_fullScreen = false;
    Action m_onCancelled;
    TaskOwner m_tasks;
};

} // namespace Dravik::VelantoConnect
