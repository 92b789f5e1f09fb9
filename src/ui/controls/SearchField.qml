import QtQuick
import Velanto.Ui

// A text field with a magnifier and a button that empties it; that also signals `textEdited`.
AppTextField {
    id: root

    iconName: "search"
    rightPadding: clearButton.visible ? Theme.controlHeight : Theme.gap

    IconButton {
        id: clearButton
        anchors.right: parent.right
        height: parent.height
        visible: root.length > 0
        focusPolicy: Qt.NoFocus
        icon.name: "close"
        iconSize: 16
        onClicked: {
            root.clear();
            root.textEdited();
        }
    }
}
