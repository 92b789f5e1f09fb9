import QtQuick
import Velanto.Core
import Velanto.Ui

// A step button at one side of the screen. With a mouse it shows only while the pointer is near it.
Item {
    id: root

    property alias text: button.text
    property string iconName

    signal clicked

    anchors.verticalCenter: parent.verticalCenter
    width: 88
    height: 320

    HoverHandler {
        id: near
    }
    IconButton {
        id: button

        anchors.centerIn: parent
        width: 56
        height: 56
        opacity: BuildInfo.isMobile || near.hovered || visualFocus ? 1 : 0
        focusPolicy: Qt.TabFocus
        color: Theme.glass
        icon.name: root.iconName
        iconSize: 32
        onClicked: root.clicked()
    }
}
