import QtQuick
import Velanto.Map
import Velanto.Ui

// A quiet line over the map while its base map cannot be reached. The map that holds it places it clear of
// the controls that float over it.
Rectangle {
    id: root

    required property MapView map
    property real widest: parent.width - 2 * Theme.gap

    visible: map.unreachableNotice !== ""
    width: Math.min(row.implicitWidth + 2 * Theme.gap, widest)
    height: row.implicitHeight + 2 * Theme.gapTiny
    radius: Math.min(height / 2, 12)
    color: Qt.alpha(Theme.panel, 0.85)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Icon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            name: "cloud_off"
            size: Theme.captionSize + 4
            color: Theme.dimText
        }
        Caption {
            objectName: "baseMapNotice"
            width: Math.min(implicitWidth, root.widest - 2 * Theme.gap - row.spacing - icon.implicitWidth)
            text: root.map.unreachableNotice
            color: Theme.text
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
    }
}
