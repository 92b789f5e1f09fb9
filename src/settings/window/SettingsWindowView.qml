import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Settings
import Velanto.Ui

// The settings window over the dimmed screen: the menu on the left, the active page on the right.
ModalScope {
    id: root

    required property SettingsWindow item

    owner: item

    Scrim {
    }
    Panel {
        anchors.centerIn: parent
        width: Math.min(940, root.width - 2 * Theme.gapHuge)
        height: Math.min(720, root.height - 2 * Theme.gapHuge)
        Accessible.role: Accessible.Dialog
        Accessible.name: Str.generalSettings

        SettingsMenu {
            id: menu

            width: 250
            height: parent.height
            settings: root.item
        }
        RowLayout {
            id: header

            anchors.left: menu.right
            anchors.right: parent.right
            anchors.leftMargin: Theme.gapHuge
            anchors.rightMargin: Theme.gap
            height: Theme.barHeight

            Heading {
                Layout.fillWidth: true
                large: true
                text: root.item.title
                onTextChanged: page.contentY = 0
            }
            IconButton {
                icon.name: "close"
                text: Str.pick("Ayarları kapat", "Close the settings")
                onClicked: root.item.close_EventHandler()
            }
        }
        Divider {
            anchors.left: menu.right
            anchors.right: parent.right
            anchors.top: header.bottom
        }
        ScrollColumn {
            id: page

            anchors.fill: parent
            anchors.leftMargin: menu.width
            anchors.topMargin: header.height + 1
            anchors.bottomMargin: 1
            padding: Theme.gapHuge

            VisualView {
                Layout.fillWidth: true
                visual: root.item.content
            }
        }
    }
}
