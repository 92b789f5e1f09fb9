import QtQuick
import Velanto.Ui

// Shows a hand over its parent while both are enabled and shown, and the default cursor otherwise. The area
// stays in place and only changes its cursor, so that a change under a resting pointer shows at once rather
// than on its next move. (A MouseArea's own `enabled` is about its events, so the root is a plain item.)
Item {
    id: root

    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: root.enabled && root.visible ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
