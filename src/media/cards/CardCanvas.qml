import QtQuick
import Velanto.Media

// A text card, scaled as a whole to fit this item.
Item {
    id: root

    required property TextCard card
    // The card editor puts its own kind of CardElementItem here, with handles and typing.
    property Component delegate: CardElementItem {
    }
    // The card at its own size: grab this for a picture of it.
    readonly property alias area: area

    Rectangle {
        id: area

        objectName: "cardArea"
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        width: root.card.size.width
        height: root.card.size.height
        scale: Math.min(root.width / width, root.height / height)
        color: root.card.backgroundColor
        clip: true

        Repeater {
            model: root.card.elements
            delegate: root.delegate
        }
    }
}
