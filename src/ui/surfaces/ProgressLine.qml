import QtQuick
import Velanto.Ui

// A thin bar filled to `value`, from 0 to 1.
Rectangle {
    id: root

    property real value: 0
    property color fillColor: Theme.accent

    implicitWidth: 160
    implicitHeight: 6
    radius: height / 2
    color: Theme.border
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        width: root.width * Math.max(0, Math.min(1, root.value))
        height: root.height
        radius: root.radius
        color: root.fillColor
    }
}
