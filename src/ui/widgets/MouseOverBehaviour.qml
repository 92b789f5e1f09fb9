import QtQuick
import Velanto.Ui

// Tells whether the pointer is over its parent. A handler put on a button itself would make it take
// every mouse button.
Item {
    readonly property alias isMouseOver: hover.hovered

    anchors.fill: parent

    HoverHandler {
        id: hover
    }
}
