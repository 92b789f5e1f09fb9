import QtQuick
import Velanto.Ui

// A line between elements.
SpacerView {
    Divider {
        anchors.centerIn: parent
        width: parent.width
    }
}
