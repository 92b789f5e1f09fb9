#pragma once

#include <QPointF>

class QQuickItem;

namespace Dravik::VelantoConnect {

/// Marks an item that shows the world rather than controls.
void MarkAsWorldSurface(QQuickItem* item);
bool IsWorldSurface(const QQuickItem* item);

/// The topmost visible item below `root` at a window position that takes pointer input or is a world
/// surface; null when there is none.
QQuickItem* PointerTargetAt(QQuickItem* root, QPointF position);

} // namespace Dravik::VelantoConnect
