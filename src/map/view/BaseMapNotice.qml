import QtQuick
import Velanto.Map
import Velanto.Ui

// A quiet line at the top of the map while its base map cannot be reached.
Rectangle {
    id: root

    required property MapView map
    readonly property real widest: parent.width - 2 * Theme.gap

    anchors.top: parent.top
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.topMargin: Theme.gap
    visible: map.unreachableNotice !== ""
    width: Math.min(row.implicitWidth + 2 * Theme.gap, widest)
    height: row.implicitHeight + 2 * Theme.gapTiny
    radius: height / 2
    color: Qt.alpha(Theme.panel, 0.85)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Icon {
            id: icon
            name: "cloud_off"
            size: Theme.captionSize + 4
            color: Theme.dimText
        }
        Caption {
            objectName: "baseMapNotice"
            width: Math.min(implicitWidth, root.widest - 2 * Theme.gap - row.spacing - icon.implicitWidth)
            text: root.map.unreachableNotice
            color: Theme.text
        }
    }
}
