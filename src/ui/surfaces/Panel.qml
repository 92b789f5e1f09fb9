import QtQuick
import Velanto.Ui

// A surface that pointer input does not pass through. A docked one has no rounding or outline.
Rectangle {
    property bool docked: false

    radius: docked ? 0 : Theme.panelRadius
    color: Theme.panel
    border.width: docked ? 0 : 1
    border.color: Theme.border

    PointerBlocker {
        onPressed: GeneralCanvas.endTyping()
    }
}
