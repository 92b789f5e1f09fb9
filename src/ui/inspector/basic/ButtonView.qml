import QtQuick
import Velanto.Ui

// A button among the elements.
AppButton {
    id: root

    required property InspectButton item

    text: item.title
    help: item.help
    icon.name: item.icon.glyph
    accent: item.accent
    enabled: item.interactable
    color: hovered && item.highlightColor.valid ? item.highlightColor : item.color.valid ? item.color : accent ? Theme.accent : Theme.raised
    onClicked: item.click()

    // A picture that the icon font does not have.
    SpriteView {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: !empty && glyph === ""
        sprite: root.item.icon
    }
}
