#pragma once

#include "ui/canvas/Visual.h"

namespace Dravik::VelantoConnect {

/// A step bar for one job, which goes when its last step is counted. `Araclar::Progress_Start` makes it.
class ProgressBar : public Visual
{
    Q_OBJECT
    QML_NAMED_ELEMENT(StepProgress)
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(double fill READ Fill NOTIFY changed)
    Q_PROPERTY(QColor color READ BarColor NOTIFY changed)
    Q_PROPERTY(bool abortable MEMBER m_abortable NOTIFY changed)

public:
    /// The bar on screen, if any.
    static inline QPointer<ProgressBar> instance;

    ProgressBar();
    ProgressBar* Initialize(const QString& progressText, int processCount, bool isAbortable, Action onAbort,
                            bool testConnection);
    /// Counts one step.
    void Guncelle();
    void Close();
    Q_INVOKABLE void clickedAbort();

    QString Text() const { return m_text; }
    void SetText(const QString& text) { Change(m_text, text); }
    double Fill() const { return static_cast<double>(m_doneCount) / std::max(m_stepCount, 1); }
    QColor BarColor() const;

private:
    void ConnectionStatusChanged(bool isConnected);

    QString m_text;
    QString m_startText;
    int m_stepCount = 0;
    int m_doneCount = 0;
    bool m_abortable = false;
    bool m_connected = true;
    Action m_onAbort;
};

} // namespace Dravik::VelantoConnect
