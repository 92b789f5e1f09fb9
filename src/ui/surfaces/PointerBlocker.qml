import QtQuick
import Velanto.Ui

// Keeps clicks, touches, hovering and the wheel from whatever lies beneath its parent.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true
}
