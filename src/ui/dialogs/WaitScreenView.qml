import QtQuick
import Velanto.Ui

// Hides the screen while it changes.
Item {
    id: root

    required property BeklemeEkrani item

    Scrim {
        color: Theme.background
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.gapLarge

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 40
        }
        Heading {
            text: root.item.text
        }
    }
}
