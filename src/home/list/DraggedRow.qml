import QtQuick
import Velanto.Home
import Velanto.Ui

// The row under the pointer during a drag. It shrinks to half the list's width.
Rectangle {
    id: root

    required property PresentationDragHandler dragging
    required property real rowWidth

    x: dragging.position.x - Theme.gapHuge
    y: dragging.position.y - height / 2
    width: visible ? rowWidth / 2 : rowWidth
    height: 68
    visible: dragging.box !== null
    radius: Theme.panelRadius
    color: Theme.raised
    border.color: Theme.accent

    Behavior on width  {
        NumberAnimation {
            duration: 200
        }
    }

    Heading {
        anchors.fill: parent
        leftPadding: 2 * Theme.gapHuge
        rightPadding: Theme.gapLarge
        text: root.dragging.box ? root.dragging.box.name : ""
    }
}
