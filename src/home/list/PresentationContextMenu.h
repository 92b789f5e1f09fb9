#pragma once

#include <QPointF>

namespace Dravik::VelantoConnect {

class PresentBox;

/// The menu of a row. It holds only what the user may do with that presentation.
class PresentationContextMenu
{
public:
    /// At the pointer.
    static void ShowContextMenu(PresentBox* box);
    static void ShowAt(PresentBox* box, QPointF position);
    static void CloseContextMenu();
};

} // namespace Dravik::VelantoConnect
