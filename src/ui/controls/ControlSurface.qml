import QtQuick
import QtQuick.Templates as T
import Velanto.Ui

// The background of a button-like control, with its hover, pressed and focused states.
Rectangle {
    id: root

    required property T.AbstractButton control
    property color hoverColor: Theme.hoverTint

    radius: Theme.radius
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.control.down ? Theme.pressTint : root.control.hovered && root.control.enabled ? root.hoverColor : "transparent"
        border.width: root.control.visualFocus ? 2 : 0
        border.color: Theme.text
    }
}
