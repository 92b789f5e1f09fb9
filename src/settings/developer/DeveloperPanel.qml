import QtQuick
import Velanto.Core
import Velanto.Settings
import Velanto.Ui

// The account's buttons and the version, which is the hidden way to the developer options.
Column {
    id: root

    spacing: 2

    DeveloperMode {
        id: mode

        objectName: "developerMode"
    }
    Caption {
        width: root.width
        padding: Theme.gapSmall
        visible: mode.unlocked
        text: mode.infoText
        wrapMode: Text.Wrap
    }
    ListRow {
        width: root.width
        visible: mode.unlocked
        icon.name: "code"
        // The switch's caption is longer than the sidebar is wide.
        textLines: 2
        text: mode.developerModeButtonText
        onClicked: mode.setMode()
    }
    ListRow {
        width: root.width
        visible: mode.offersLogViewer
        icon.name: "bug_report"
        text: Str.pick("Günlük görüntüleyici", "Log viewer")
        onClicked: mode.debugModeOnclicked()
    }
    ListRow {
        width: root.width
        icon.name: mode.signedIn ? "logout" : "login"
        text: mode.signedIn ? Str.pick("Oturumu Kapat", "Sign Out") : Str.pick("Giriş Yap", "Sign In")
        onClicked: mode.signedIn ? mode.logout() : mode.login()
    }
    ListRow {
        width: root.width
        icon.name: "power_settings_new"
        text: Str.pick("Çık", "Quit")
        onClicked: mode.exit()
    }
    Caption {
        objectName: "developerSpot"
        width: root.width
        padding: Theme.gapSmall
        text: BuildInfo.versionLabel

        MouseArea {
            anchors.fill: parent
            onClicked: mode.setDeveloperMode()
        }
    }
}
