/*
 * Keeps one QML drawing under an item and replaces it when another visual is shown. Rebuild is
 * where the old drawing goes and the new one comes; the item's size is passed down to the drawing,
 * and the drawing's implicit size is passed back up.
 */
#include "ui/canvas/VisualView.h"

#include "platform/system/QmlSetup.h"
#include "ui/extensions/ObjectExtensions.h"

#include <QQmlComponent>
#include <QQmlInfo>

namespace Dravik::VelantoConnect {

void VisualView::Show(Visual* visual)
{
    if (visual == m_visual)
        return;
    m_visual = visual;
    // A visual set earlier waits for componentComplete, which builds the drawing once.
    if (isComponentComplete())
        Rebuild();
    emit visualChanged();
}

void VisualView::componentComplete()
{
    QQuickItem::componentComplete();
    Rebuild();
}

void VisualView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_drawing)
        m_drawing->setSize(size());
}

void VisualView::Rebuild()
{
    if (m_drawing)
        SceneObjectExtensions::DisableAndDestroy(m_drawing);
    m_drawing = m_visual ? CreateDrawing() : nullptr;
    TakeImplicitSize();
    if (!m_drawing)
        return;

    m_drawing->setSize(size());
    connect(m_drawing, &QQuickItem::implicitWidthChanged, this, &VisualView::TakeImplicitSize);
    connect(m_drawing, &QQuickItem::implicitHeightChanged, this, &VisualView::TakeImplicitSize);
    // Deletes at once, because a deferred delete would leave bindings running without their
    // visual. The drawing is also the context object, so the connection ends with it and the
    // captured pointer is never used after that.
    connect(m_visual, &QObject::destroyed, m_drawing, [drawing = m_drawing.data()] { delete drawing; });
}

QQuickItem* VisualView::CreateDrawing()
{
    QQmlComponent component(qmlEngine(this), m_visual->ViewUrl());
    const QVariantMap properties{{"item", QVariant::fromValue(KeptByCpp(m_visual.data()))},
                                 {"parent", QVariant::fromValue(this)}};
    QObject* drawing = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (!drawing) {
        qmlWarning(this, component.errors());
        return nullptr;
    }
    drawing->setParent(this);
    return qobject_cast<QQuickItem*>(drawing);
}

void VisualView::TakeImplicitSize()
{
    setImplicitSize(m_drawing ? m_drawing->implicitWidth() : 0, m_drawing ? m_drawing->implicitHeight() : 0);
}

} // namespace Dravik::VelantoConnect
