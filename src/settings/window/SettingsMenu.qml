import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Settings
import Velanto.Ui

// The settings window's left side: its pages, and below them the account's buttons.
Item {
    id: root

    required property SettingsWindow settings

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.border
    }
    Column {
        x: Theme.gap
        width: root.width - 2 * x
        spacing: 2

        Heading {
            height: Theme.barHeight
            leftPadding: Theme.gapSmall
            verticalAlignment: Text.AlignVCenter
            text: Str.pick("Ayarlar", "Settings")
        }
        Repeater {
            model: root.settings.menu

            ListRow {
                required property SettingsMenuItem item

                width: root.width - 2 * Theme.gap
                text: item.text
                icon.name: item.icon.name
                highlighted: item.active
                onClicked: item.click()
            }
        }
    }
    DeveloperPanel {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        visible: root.settings.onHomeScreen
    }
}
