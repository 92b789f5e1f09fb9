#pragma once

#include "ui/inspector/layouts/InspectLayouts.h"

namespace Dravik::VelantoConnect {

struct DragChangeData
{
    int NewIndex = 0;
    int OldIndex = 0;
    InspectElement* Target = nullptr;
};

using DragChangeEvent = Event<DragChangeData>;

/// A scrolling list whose rows are reordered by their grips. Only the shown order changes; `GetChildren`
/// keeps the order of adding.
class InspectVerticalDragContainer : public InspectScrollView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")

public:
    InspectVerticalDragContainer();

    /// Not raised for a row that is dropped at its old place.
    DragChangeEvent OnDragOrderChanged;

    /// Drops a row into a gap; gap 0 lies above the first row.
    Q_INVOKABLE void drop(int row, int gap);
    /// While a row is dragged: how much of the scroll range passes each second, downwards, when the pointer
    /// is at that share of the viewport's height from its top.
    Q_INVOKABLE double scrollSpeed(double pointerShare) const;
};

} // namespace Dravik::VelantoConnect
