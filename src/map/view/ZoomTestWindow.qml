import QtQuick
import Velanto.Map
import Velanto.Ui

// For developers: the zoom level of a map, and the camera's distance when it was chosen. Further counters can
// be given as children.
Rectangle {
    id: root

    required property MapView map
    default property alias counters: lines.data

    objectName: "diagnostics"
    visible: map.showsDiagnostics
    anchors.bottom: parent.bottom
    width: lines.implicitWidth + 2 * Theme.gap
    height: lines.implicitHeight + 2 * Theme.gapTiny
    color: Qt.alpha(Theme.panel, 0.72)

    Column {
        id: lines

        anchors.centerIn: parent

        Caption {
            // Hidden, it must not change: any change draws a frame.
            text: root.visible ? "Zoom: " + root.map.zoomLevel : ""
            color: Theme.text
        }
        Caption {
            text: root.visible ? "Distance: " + Number(root.map.zoomDistance.toPrecision(7)) : ""
            color: Theme.text
        }
    }
}
