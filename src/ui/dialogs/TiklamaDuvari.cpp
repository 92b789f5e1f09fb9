/*
 * Keeps an invisible item over the whole window, behind a panel, until a click, Escape or the
 * panel's disappearance removes it. The frame loop drives the checks.
 */
#include "ui/dialogs/TiklamaDuvari.h"

#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "ui/extensions/ObjectExtensions.h"

#include <QQuickWindow>

namespace Dravik::VelantoConnect {

TiklamaDuvari* TiklamaDuvari::Hazirla(Action tiklandiginda, QQuickItem* hedefNesne, bool zorunlu)
{
    m_onClicked = std::move(tiklandiginda);
    m_guarded = hedefNesne;
    m_required = zorunlu;

    setParent(hedefNesne->parentItem());
    setParentItem(hedefNesne->parentItem());
    setZ(hedefNesne->z());
    // Works only between siblings, so the parent has to be set first. At equal z this order leaves
    // the panel its own clicks.
    stackBefore(hedefNesne);
    setAcceptedMouseButtons(Qt::AllButtons);
    CoverWindow();
    FrameLoop::OnUpdate.Attach(this, &TiklamaDuvari::Update);
    return this;
}

void TiklamaDuvari::tiklandi()
{
    SceneObjectExtensions::DisableAndDestroy(this);
    // Deletion is deferred, so the action is still valid here.
    Invoke(m_onClicked);
}

void TiklamaDuvari::mouseReleaseEvent(QMouseEvent*)
{
    Guarded([this] { tiklandi(); });
}

void TiklamaDuvari::Update()
{
    if (!m_guarded || !m_guarded->isVisible() || (!m_required && Input::GetKeyDown(KeyCode::Escape)))
        SceneObjectExtensions::DisableAndDestroy(this);
    else
        CoverWindow();
}

void TiklamaDuvari::CoverWindow()
{
    if (!window())
        return;
    // The position counts from the parent: with a parent at (100, 50) the wall goes to (-100,
    // -50).
    const QRectF area = parentItem()->mapRectFromScene(QRectF({}, window()->size()));
    setPosition(area.topLeft());
    setSize(area.size());
}

} // namespace Dravik::VelantoConnect
