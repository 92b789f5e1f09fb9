import QtQuick
import Velanto.Editor
import Velanto.Ui

// The colour tool, with the present colour under its icon.
ToolboxButton {
    id: root

    bottomPadding: Theme.gapTiny

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 23
        z: 1
        width: Theme.iconSize
        height: 6
        radius: 2
        color: (root.item as ColorBucketToolView).swatch
    }
}
