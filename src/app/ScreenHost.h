#pragma once

#include <QQuickItem>

#include <memory>

namespace Dravik::VelantoConnect {

/// Shows the screen that `ScreenManager` names. Unlike a Loader it destroys the old screen completely before
/// it builds the next, so the two never share the singletons and events of their modules.
class ScreenHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ScreenHost(QQuickItem* parent = nullptr);

    void Unload();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void Load(const QString& name);

    std::unique_ptr<QQuickItem> m_screen;
};

} // namespace Dravik::VelantoConnect
