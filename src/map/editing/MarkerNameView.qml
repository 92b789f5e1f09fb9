import QtQuick
import Velanto.Ui

// A marker's name, below its point.
MapAnchor {
    id: root

    Rectangle {
        x: -Math.round(width / 2)
        y: Theme.gap
        width: label.implicitWidth + 10
        height: label.implicitHeight + Theme.gapTiny
        radius: Theme.gapTiny
        color: Theme.glass

        Caption {
            id: label
            anchors.centerIn: parent
            text: root.title
            color: Theme.text
        }
    }
}
