import QtQuick
import Velanto.Ui

// A running count below the top bar.
Item {
    id: root

    required property Counter item

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.barHeight + Theme.gapLarge
        width: label.width
        height: label.height

        BodyText {
            id: label
            padding: Theme.gap
            text: root.item.text
        }
    }
}
