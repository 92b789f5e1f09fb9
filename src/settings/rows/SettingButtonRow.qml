import QtQuick
import QtQuick.Layouts
import Velanto.Settings
import Velanto.Ui

// A button, and what it does.
RowLayout {
    id: root

    required property IN_OnlyButton item

    spacing: Theme.gapHuge

    BodyText {
        Layout.fillWidth: true
        text: root.item.description
        color: Theme.dimText
        wrapMode: Text.Wrap
    }
    AppButton {
        Layout.minimumWidth: 240
        text: root.item.title
        enabled: root.item.interactable
        onClicked: root.item.click()
    }
}
