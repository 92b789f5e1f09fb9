import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Home
import Velanto.Server
import Velanto.Settings
import Velanto.Storage
import Velanto.Ui

// The home screen's top bar.
TopBar {
    id: root

    required property PresentListController home

    spacing: Theme.gapTiny

    Icon {
        Layout.preferredWidth: Theme.controlHeight
        name: "public"
        color: Theme.accent

        HoverHelp {
            text: BuildInfo.versionLabel
        }
    }
    Heading {
        Layout.fillWidth: true
        text: "Velanto Connect"
    }
    ConnectionIndicator {
    }
    UploadsWindowButton {
        visible: root.home.signedIn && !BuildInfo.isMobile
    }
    IconButton {
        icon.name: "refresh"
        text: Str.pick("Yenile", "Refresh")
        onClicked: root.home.onClicked_Refresh()
    }
    IconButton {
        icon.name: "folder_open"
        text: Str.pick("Bu cihazdaki veriler", "Data on this device")
        highlighted: dataMenu.visible
        // Its help would lie over what it opened.
        help: dataMenu.visible ? "" : text
        onClicked: dataMenu.open()

        AppMenu {
            id: dataMenu
            x: parent.width - width
            y: parent.height + Theme.gapSmall

            AppMenuItem {
                icon.name: "archive"
                text: Str.createDatabaseBackup
                onTriggered: root.home.onClicked_CreateDatabaseBackup()
            }
            AppMenuItem {
                icon.name: "settings_backup_restore"
                text: Str.restoreDatabase
                onTriggered: root.home.onClicked_RestoreDatabase()
            }
            AppMenuItem {
                icon.name: "delete_sweep"
                text: Str.deleteDatabase
                onTriggered: root.home.onClicked_DeleteOfflineFiles()
            }
        }
    }
    IconButton {
        icon.name: "settings"
        text: Str.pick("Ayarlar", "Settings")
        onClicked: SettingsController.show()
    }
    UserBadge {
    }
    IconButton {
        icon.name: "power_settings_new"
        text: Str.pick("Çık", "Quit")
        onClicked: root.home.tiklandi_oturumu_kapat_ve_cik()
    }
}
