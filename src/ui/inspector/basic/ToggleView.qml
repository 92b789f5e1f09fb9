import QtQuick
import Velanto.Ui

// A switch among the elements.
AppSwitch {
    id: root

    required property InspectToggle item

    text: item.title
    help: item.help
    checkable: false
    checked: item.on
    enabled: item.interactable
    leftPadding: picture.empty ? 0 : picture.width + spacing
    font.family: Theme.fontFamily
    font.pixelSize: item.pixelSize
    onClicked: item.click()

    background: Rectangle {
        radius: Theme.radius
        color: root.item.background

        SpriteView {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            sprite: root.item.icon
            color: Theme.icon
        }
    }
}
