import QtQuick
import Velanto.Ui

// A number on a disc, which widens for a long one.
Rectangle {
    id: root

    property alias text: label.text
    property alias textColor: label.color

    width: Math.max(height, label.implicitWidth + height / 2)
    radius: height / 2

    BodyText {
        id: label
        anchors.centerIn: parent
        font.pixelSize: Math.max(1, Math.round(root.height * 0.55))
        font.weight: Font.Bold
    }
}
