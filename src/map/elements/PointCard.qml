import QtQuick
import Velanto.Ui

// A point marker: a card in its colour, or a badge when its name is a number.
MapAnchor {
    id: root

    required property string number
    required property string iconName
    required property var picture
    readonly property bool isBadge: number !== "" && title === ""

    signal pictureClicked

    MapCard {
        id: card
        title: root.title
        number: root.isBadge ? "" : root.number
        iconName: root.iconName
        picture: root.picture
        color: root.tint
        outlineColor: Theme.accentText
        stemColor: Qt.darker(root.tint, 1.3)
        entrance: Math.min(1, 3 * root.age)
        onPictureClicked: root.pictureClicked()
    }

    MapDot {
        visible: !root.isBadge
        color: root.tint
        opacity: card.entrance
    }

    NumberPlate {
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        visible: root.isBadge
        height: 48
        text: root.isBadge ? root.number : ""
        textColor: Qt.alpha(card.textColor, root.age)
        color: root.tint
        border.width: 3
        border.color: Theme.accentText
        opacity: Math.min(1, 2 * root.age)
    }
}
