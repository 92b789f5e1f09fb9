import QtQuick
import Velanto.Ui

// A stop on a path. One without name or picture is only a ring.
MapAnchor {
    id: root

    required property var picture

    signal pictureClicked

    MapCard {
        id: card
        title: root.title
        picture: root.picture
        outlineColor: root.tint
        entrance: Math.min(1, 3 * root.age)
        onPictureClicked: root.pictureClicked()
    }

    MapDot {
        width: card.visible ? 22 : 48
        color: card.visible ? root.tint : Theme.accentText
        border.width: card.visible ? 3 : 10
        border.color: card.visible ? Theme.accentText : root.tint
        opacity: card.entrance
    }
}
