import QtQuick
import Velanto.Ui

// A public place, such as a museum.
MapAnchor {
    id: root

    required property string iconName

    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: width
        radius: width / 2
        color: Theme.glass
        Accessible.role: Accessible.Graphic
        Accessible.name: root.title

        Icon {
            anchors.centerIn: parent
            name: root.iconName
            size: 24
        }
    }
}
