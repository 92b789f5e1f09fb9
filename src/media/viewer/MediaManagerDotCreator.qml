import QtQuick
import Velanto.Media
import Velanto.Ui

// One dot for each media box; the current one is blue.
Row {
    id: root

    required property MediaManager manager

    spacing: Theme.gap
    scale: Math.min(1, parent.width / Math.max(1, width))

    Repeater {
        model: root.manager.open ? root.manager.mediaCount : 0

        Rectangle {
            required property int index

            width: 14
            height: width
            radius: width / 2
            color: index === root.manager.mediaIndex ? Theme.accent : "white"
        }
    }
}
