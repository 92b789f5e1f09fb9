import QtQuick
import Velanto.Ui

// A marker's fill inside its outline, crossed by a stroke when it has one.
Rectangle {
    id: root

    required property InspectMapMarkerVisualizer item

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight
    radius: Theme.radius
    color: item.background
    border.width: 3
    border.color: item.outline

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(root.width, root.height)
        height: 3
        rotation: -45
        visible: root.item.stroke
        color: Theme.danger
    }
}
