import QtQuick
import Velanto.Core
import Velanto.Ui

// A field that is clicked to choose, with a button that clears the choice.
ButtonBase {
    id: root

    required property InspectInputSelect item

    text: item.title
    help: item.help
    enabled: item.interactable
    leftPadding: Theme.gap
    rightPadding: Theme.controlHeight
    onClicked: item.click()
    onHoveredChanged: item.setHovered(hovered)

    background: FieldSurface {
        focused: root.visualFocus
        hovered: root.hovered
    }
    contentItem: BodyText {
        text: root.text
    }

    Icon {
        anchors.fill: clearButton
        visible: !clearButton.visible
        name: "more_horiz"
    }
    IconButton {
        id: clearButton
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.item.clearShown
        icon.name: "close"
        iconSize: 16
        text: Str.pick("Temizle", "Clear")
        onClicked: root.item.clear()
    }
}
