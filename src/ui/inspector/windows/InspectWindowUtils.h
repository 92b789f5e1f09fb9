#pragma once

#include "platform/math/Vector.h"

#include <QQuickItem>

namespace Dravik::VelantoConnect {

/// The named places of the open screen at which windows open.
class InspectWindowUtils
{
public:
    /// A name that is taken is logged and keeps its first place.
    static void AddTargetLocation(const QString& name, QQuickItem* node);
    static void RemoveTargetLocation(const QString& name);
    /// Null for an unknown name.
    static QQuickItem* GetTargetTransform(const QString& name);
    /// As a window position; the middle of the canvas for an unknown name.
    static Vector2 GetTargetLocation(const QString& name);
    /// The window position of a point in the application window's own coordinates.
    static Vector2 FromScene(QPointF scenePoint);
};

/// Marks, while it exists, where the top right corner of a window goes.
class InspectWindowTargetLocation : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString targetName MEMBER m_targetName NOTIFY targetNameChanged)

public:
    using QQuickItem::QQuickItem;

signals:
    void targetNameChanged();

protected:
    void componentComplete() override;

private:
    QString m_targetName;
};

} // namespace Dravik::VelantoConnect
