import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Ui

// A row of an info group.
RowLayout {
    id: root

    required property InfoGroupTextView item

    BodyText {
        Layout.fillWidth: true
        text: root.item.title
    }
    IconButton {
        enabled: root.item.interactable
        icon.name: "delete"
        text: Str.pick("Sil", "Delete")
        onClicked: root.item.clickDelete()
    }
}
