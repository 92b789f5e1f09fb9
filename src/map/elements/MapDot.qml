import QtQuick
import Velanto.Ui

// Marks the place that a card belongs to.
Rectangle {
    anchors.centerIn: parent
    anchors.alignWhenCentered: false
    width: 20
    height: width
    radius: width / 2
    border.width: 3
    border.color: Theme.accentText
}
