import QtQuick
import Velanto.Ui

// A colour drawn opaque, with a bar along the bottom that is filled to its alpha.
Rectangle {
    id: root

    property color shown

    radius: 6
    color: Qt.alpha(shown, 1)
    border.color: Theme.border

    ProgressLine {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 3
        height: 3
        visible: root.shown.a < 1
        color: "black"
        fillColor: "white"
        value: root.shown.a
    }
}
