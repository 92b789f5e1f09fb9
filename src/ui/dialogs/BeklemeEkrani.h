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
    /// The same for work that runs over many frames, as work handed to a pool thread does.
    void BaslatGorev(const QString& islem_metni, std::function<Task<>()> gorev);

    /// Until the action has run, keys are kept from the screen: it may have lost its presentation already.
    void PollInput() override;

private:
    Task<> RunCovered(std::function<Task<>()> work);

    QString m_text;
    bool m_hasRun = false;
    TaskOwner m_tasks;
};

} // namespace Dravik::VelantoConnect
