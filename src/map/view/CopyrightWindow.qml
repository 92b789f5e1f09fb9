import QtQuick
import Velanto.Map
import Velanto.Ui

// The base map's attribution, in the lower right corner of the map that it lies in.
Rectangle {
    id: root

    required property MapView map

    anchors.right: parent.right
    anchors.bottom: parent.bottom
    width: Math.min(note.implicitWidth + 2 * Theme.gap, parent.width)
    height: note.implicitHeight + 2 * Theme.gapTiny
    color: Qt.alpha(Theme.panel, 0.72)

    Caption {
        id: note
        objectName: "copyrightNote"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width)
        text: root.map.copyrightNote
        color: Theme.text
        elide: Text.ElideRight
    }
}
