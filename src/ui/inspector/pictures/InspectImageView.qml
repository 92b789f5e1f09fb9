import QtQuick
import Velanto.Ui

// A picture among the elements.
ButtonBase {
    id: root

    required property InspectImage item

    implicitWidth: 48
    implicitHeight: 48
    padding: Math.min(Theme.gap, Math.round(Math.min(width, height) / 6))
    text: item.title || item.image.name
    help: item.help
    enabled: item.interactable
    opacity: 1
    onClicked: item.click()

    background: ControlSurface {
        control: root
        color: root.item.background
    }
    contentItem: SpriteView {
        sprite: root.item.image
        color: root.item.color
        preserveAspect: root.item.preserveAspect
        rotation: -root.item.angle
        scale: root.item.scale
    }
}
