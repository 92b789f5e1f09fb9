#pragma once

#include "home/list/PresentBox.h"

#include <QPointer>
#include <QQuickItem>

namespace Dravik::VelantoConnect {

/// Follows a team-mate's row while it is dragged, and copies its presentation when it is let go over the drop
/// zone. Positions are in the window.
class PresentationDragHandler : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dropZone MEMBER m_dropZone NOTIFY changed)
    /// Null while nothing is dragged.
    Q_PROPERTY(Dravik::VelantoConnect::PresentBox* box READ Box NOTIFY changed)
    Q_PROPERTY(QPointF position MEMBER m_position NOTIFY changed)
    Q_PROPERTY(bool overZone READ IsOverZone NOTIFY changed)

public:
    using QObject::QObject;

    Q_INVOKABLE void move(Dravik::VelantoConnect::PresentBox* box, QPointF position);
    Q_INVOKABLE void drop();
    Q_INVOKABLE void cancel();

    PresentBox* Box() const { return m_box; }
    bool IsOverZone() const;

signals:
    void changed();

private:
    QQuickItem* m_dropZone = nullptr;
    QPointer<PresentBox> m_box;
    QPointF m_position;
};

} // namespace Dravik::VelantoConnect
