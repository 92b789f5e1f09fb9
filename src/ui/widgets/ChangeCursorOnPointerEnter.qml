import QtQuick
import Velanto.Ui

// Changes the cursor over its parent while that is enabled.
MouseArea {
    anchors.fill: parent
    visible: enabled && parent.enabled
    acceptedButtons: Qt.NoButton
    cursorShape: Qt.PointingHandCursor
}
