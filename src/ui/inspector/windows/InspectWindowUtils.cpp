/*
 * Keeps a table from names to items of the screen and turns an item's place into a window
 * position. The table holds weak pointers, so a destroyed item reads like an unknown name and its
 * name can be taken again.
 */
#include "ui/inspector/windows/InspectWindowUtils.h"

#include "platform/input/Input.h"
#include "platform/system/Log.h"

#include <QPointer>
#include <QQuickWindow>

namespace Dravik::VelantoConnect {

namespace {
QHash<QString, QPointer<QQuickItem>> g_targetLocations;
}

void InspectWindowUtils::AddTargetLocation(const QString& name, QQuickItem* node)
{
    if (GetTargetTransform(name))
        Log::Error("A window anchor of this name exists already: " + name);
    else
        g_targetLocations[name] = node;
}

void InspectWindowUtils::RemoveTargetLocation(const QString& name)
{
    g_targetLocations.remove(name);
}

QQuickItem* InspectWindowUtils::GetTargetTransform(const QString& name)
{
    return g_targetLocations.value(name);
}

Vector2 InspectWindowUtils::GetTargetLocation(const QString& name)
{
    const QQuickItem* node = GetTargetTransform(name);
    return node ? FromScene(node->mapToScene({})) : Vector2{};
}

Vector2 InspectWindowUtils::FromScene(QPointF scenePoint)
{
    const QSizeF canvas = Input::Window() ? Input::Window()->size() : QSize(0, 0);
    // Scene points count from the top left with y down: on an 800 by 600 canvas, (500, 100)
    // becomes (100, 200).
    return Vector2(Vector2d{scenePoint.x() - canvas.width() / 2, canvas.height() / 2 - scenePoint.y()});
}

void InspectWindowTargetLocation::componentComplete()
{
    QQuickItem::componentComplete();
    // The name is read only here, once QML has set the properties; a later change does not move
    // the entry.
    if (!m_targetName.isEmpty())
        InspectWindowUtils::AddTargetLocation(m_targetName, this);
}

} // namespace Dravik::VelantoConnect
