#pragma once

#include <QImage>
#include <QQuickItem>

namespace Dravik::VelantoConnect {

struct UIExtensions
{
    /// Scrolls a Flickable so that one of its descendants is in the middle, as far as its content allows.
    static void ScrollToCenter(QQuickItem* scrollRect, const QQuickItem* target);

    /// How many of an item's four corners lie inside its window.
    static int CountCornersVisible(const QQuickItem* item);
    static bool IsFullyVisible(const QQuickItem* item)
    {
        return item->isVisible() && CountCornersVisible(item) == 4;
    }
    static bool IsVisible(const QQuickItem* item)
    {
        return item->isVisible() && CountCornersVisible(item) > 0;
    }
};

struct TextureExtensions
{
    /// 1 for no picture.
    static float GetAspectRatio(const QImage& texture);
};

} // namespace Dravik::VelantoConnect
