#pragma once

#include "platform/loop/TaskOwner.h"
#include "ui/canvas/Visual.h"

namespace Dravik::VelantoConnect {

/// The wait screen: covers the window shortly before an action that stalls it, and shortly after.
class BeklemeEkrani : public Visual
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)

public:
    BeklemeEkrani();
    void Baslat(const QString& islem_metni, Action islem);

private:
    Task<> RunCovered(Action action);

    QString m_text;
    TaskOwner m_tasks;
};

} // namespace Dravik::VelantoConnect
