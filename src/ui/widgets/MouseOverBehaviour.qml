import QtQuick
import Velanto.Ui

// Tells whether the pointer is over its parent.
HoverHandler {
    readonly property bool isMouseOver: hovered
}
