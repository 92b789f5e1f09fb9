#include "platform/input/HitTest.h"

#include <QQuickItem>
#include <QSet>

#include <algorithm>

namespace Dravik::VelantoConnect {

namespace {

/// Asked of every item under the pointer in every frame, so kept by address rather than as a property, which
/// would be looked up by its name each time.
QSet<const QQuickItem*>& WorldSurfaces()
{
    // Never freed: an item may go after the statics have.
    static auto* surfaces = new QSet<const QQuickItem*>;
    return *surfaces;
}

bool TakesPointerInput(const QQuickItem* item)
{
    // A text accepts the left button for the sake of links, and the overlay covers the whole window as soon
    // as a tool tip shows. Neither keeps a click from what lies beneath.
    return item->acceptedMouseButtons() != Qt::NoButton && !item->inherits("QQuickText")
           && !item->inherits("QQuickOverlay");
}

} // namespace

void MarkAsWorldSurface(QQuickItem* item)
{
    if (!WorldSurfaces().contains(item)) {
        WorldSurfaces().insert(item);
        QObject::connect(item, &QObject::destroyed, [item] { WorldSurfaces().remove(item); });
    }
}

bool IsWorldSurface(const QQuickItem* item)
{
    return item && WorldSurfaces().contains(item);
}

QQuickItem* PointerTargetAt(QQuickItem* root, QPointF position)
{
    if (!root->isVisible())
        return nullptr;
    const auto isUnderPointer = [&] { return root->contains(root->mapFromScene(position)); };
    if (root->clip() && !isUnderPointer())
        return nullptr;

    QList<QQuickItem*> children = root->childItems();
    // Most siblings share their z, and then their order is already the one they are drawn in.
    const bool sameZ = std::ranges::all_of(
        children, [&children](const QQuickItem* child) { return child->z() == children.front()->z(); });
    if (!sameZ)
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* target = PointerTargetAt(*child, position))
            return target;
    }
    return (TakesPointerInput(root) || IsWorldSurface(root)) && isUnderPointer() ? root : nullptr;
}

} // namespace Dravik::VelantoConnect
