#pragma once

#include "ui/canvas/GeneralCanvas.h"

namespace Dravik::VelantoConnect {

/// A label that shows a message and a growing number. `Araclar::Counter` makes it.
class Counter : public Visual
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    Counter()
        : Visual("CounterView")
    {}

    Counter* StartCounter(const QString& counterText)
    {
        Change(m_message, counterText);
        return GeneralCanvas::Add(this, Stacking::Floating);
    }
    void Increase() { Change(m_count, m_count + 1); }
    void StopCounter() { GeneralCanvas::Remove(this); }

    QString Text() const { return m_message + ' ' + QString::number(m_count); }

private:
    QString m_message;
    int m_count = 0;
};

} // namespace Dravik::VelantoConnect
