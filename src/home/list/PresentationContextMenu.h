#pragma once

#include "platform/input/Input.h"

#include <QPointF>

namespace Dravik::VelantoConnect {

class PresentBox;

/// The menu of a row. It holds only what the user may do with that presentation.
class PresentationContextMenu
{
public:
    /// At the pointer, or where it was clicked: higher up near the window's lower edge.
    static void ShowContextMenu(PresentBox* box, QPointF position = Input::MousePosition());
    static void ShowAt(PresentBox* box, QPointF position);
    static void CloseContextMenu();
};

} // namespace Dravik::VelantoConnect
