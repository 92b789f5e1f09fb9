/*
 * Scrolls a view to one of its items, counts an item's corners inside the window and gives an
 * image's aspect ratio.
 */
#include "ui/extensions/UIExtensions.h"

#include <QQuickWindow>

namespace Dravik::VelantoConnect {

void UIExtensions::ScrollToCenter(QQuickItem* scrollRect, const QQuickItem* target)
{
    const double hiddenLength = scrollRect->property("contentHeight").toDouble() - scrollRect->height();
    if (hiddenLength <= 0)
        return;
    // A target centred at 350 in a view 400 high is 150 below the middle, so the content scrolls
    // 150 further.
    const double offset =
        target->mapToItem(scrollRect, target->boundingRect().center()).y() - scrollRect->height() / 2;
    // Content may begin at a y other than 0, so both limits count from there.
    const double top = scrollRect->property("originY").toDouble();
    const double wanted = scrollRect->property("contentY").toDouble() + offset;
    scrollRect->setProperty("contentY", std::clamp(wanted, top, top + hiddenLength));
}

int UIExtensions::CountCornersVisible(const QQuickItem* item)
{
    if (!item->window())
        return 0;
    const QRectF screen({}, item->window()->size());
    const QRectF box = item->boundingRect();
    const std::array corners{box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()};
    // Only position is tested: a hidden or covered item counts too.
    return static_cast<int>(std::ranges::count_if(
        corners, [&](QPointF corner) { return screen.contains(item->mapToScene(corner)); }));
}

float TextureExtensions::GetAspectRatio(const QImage& texture)
{
    // A null image has no height to divide by.
    return texture.isNull() ? 1 : static_cast<float>(texture.width()) / static_cast<float>(texture.height());
}

} // namespace Dravik::VelantoConnect
