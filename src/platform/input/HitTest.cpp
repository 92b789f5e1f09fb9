#include "platform/input/HitTest.h"

#include <QQuickItem>

#include <algorithm>

namespace Dravik::VelantoConnect {

namespace {

constexpr char WorldSurfaceProperty[] = "_velanto_worldSurface";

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
    item->setProperty(WorldSurfaceProperty, true);
}

bool IsWorldSurface(const QQuickItem* item)
{
    return item && item->property(WorldSurfaceProperty).toBool();
}

QQuickItem* PointerTargetAt(QQuickItem* root, QPointF position)
{
    if (!root->isVisible())
        return nullptr;
    const auto isUnderPointer = [&] { return root->contains(root->mapFromScene(position)); };
    if (root->clip() && !isUnderPointer())
        return nullptr;

    QList<QQuickItem*> children = root->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* target = PointerTargetAt(*child, position))
            return target;
    }
    return (TakesPointerInput(root) || IsWorldSurface(root)) && isUnderPointer() ? root : nullptr;
}

} // namespace Dravik::VelantoConnect
