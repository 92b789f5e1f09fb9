#pragma once

#include <QString>

namespace Dravik::VelantoConnect {

class InspectWindow;

/// Opens a window that the user cannot close, in the room that a window anchor of the card editor marks.
/// It goes back there whenever the application's window is resized.
InspectWindow* DrawCardWindow(const QString& title, const QString& anchorName);

} // namespace Dravik::VelantoConnect
