/*
 * Turns a drop into a move and an event, and the pointer's height into a scrolling speed.
 */
#include "ui/inspector/sections/InspectVerticalDragContainer.h"

namespace Dravik::VelantoConnect {

InspectVerticalDragContainer::InspectVerticalDragContainer()
    : InspectScrollView("DragListView")
{
    SetSpacing(8);
}

void InspectVerticalDragContainer::drop(int row, int gap)
{
    // Gaps are counted with the row still in place: row 1 dropped into gap 3 ends at index 2, and
    // gaps 1 and 2 both leave it where it is.
    const int newIndex = gap > row ? gap - 1 : gap;
    auto* target = static_cast<InspectElement*>(Rows()->at(row));
    if (!target || newIndex == row)
        return;
    Rows()->Move(row, newIndex);
    OnDragOrderChanged.Raise({newIndex, row, target});
}

double InspectVerticalDragContainer::scrollSpeed(double pointerShare) const
{
    constexpr double EdgeBand = 0.3;
    constexpr double RangesPerSecond = 4;
    const double share = std::clamp(pointerShare, 0.0, 1.0);
    if (share > 1 - EdgeBand)
        return RangesPerSecond * share;
    return share < EdgeBand ? -RangesPerSecond * (1 - share) : 0;
}

} // namespace Dravik::VelantoConnect
