#pragma once

#include "platform/loop/Event.h"

#include <QPointer>
#include <QQuickItem>

namespace Dravik::VelantoConnect {

/// The click wall: lies directly behind a pop-up panel and catches the click beside it. It goes with that
/// click, with the panel, or, unless it is required, with Escape; only the click runs the action.
class TiklamaDuvari : public QQuickItem
{
public:
    TiklamaDuvari* Hazirla(Action tiklandiginda, QQuickItem* hedefNesne, bool zorunlu = false);
    void tiklandi();

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void Update();
    void CoverWindow();

    Action m_onClicked;
    QPointer<QQuickItem> m_guarded;
    bool m_required = false;
};

} // namespace Dravik::VelantoConnect
