#pragma once

#include "ui/canvas/Visual.h"

namespace Dravik::VelantoConnect {

/// Draws a `Visual` with its own QML file, and takes that file's implicit size. The drawing goes before the
/// visual does, so its bindings never meet a null `item`.
class VisualView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Dravik::VelantoConnect::Visual* visual READ Shown WRITE Show NOTIFY visualChanged)

public:
    using QQuickItem::QQuickItem;

    Visual* Shown() const { return m_visual; }
    void Show(Visual* visual);

signals:
    void visualChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void Rebuild();
    QQuickItem* CreateDrawing();
    void TakeImplicitSize();

    QPointer<Visual> m_visual;
    QPointer<QQuickItem> m_drawing;
};

} // namespace Dravik::VelantoConnect
