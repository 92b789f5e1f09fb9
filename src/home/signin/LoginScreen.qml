import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Home
import Velanto.Ui

// The sign-in screen.
Item {
    id: root

    LoginCanvas {
        id: loginCanvas
    }
    LoginBackground {
        id: background
        anchors.fill: parent
    }
    LoginCard {
        x: Math.round(root.width * (background.simple ? 0.5 : 0.24) - width / 2)
        y: Math.round((root.height - height) / 2)
        // Twice the size for fingers, as far as the screen allows.
        scale: BuildInfo.isMobile ? Math.min(2, (root.height - 2 * Theme.barHeight) / height) : 1
        login: loginCanvas
    }
    RowLayout {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.gap
        spacing: Theme.gapSmall

        DropDown {
            Layout.preferredWidth: 128
            visible: loginCanvas.offersLanguage
            focusPolicy: Qt.NoFocus
            model: ["Türkçe", "English"]
            currentIndex: Str.isTurkish ? 0 : 1
            onActivated: index => loginCanvas.onLanguageToggleChanged(index)
            Accessible.name: Str.languageChoice
        }
        IconButton {
            icon.name: "power_settings_new"
            text: Str.pick("Çık", "Quit")
            onClicked: loginCanvas.onClicked_Exit()
        }
    }
    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap

        Caption {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            text: BuildInfo.versionLabel
        }
        AppButton {
            flat: true
            font: Theme.bodyFont
            textColor: Theme.dimText
            text: Str.pick("Web sitesi", "Website")
            onClicked: loginCanvas.openLandingPage()
        }
        AppButton {
            flat: true
            font: Theme.bodyFont
            textColor: Theme.dimText
            text: Str.pick("Velanto hakkında", "About Velanto")
            onClicked: loginCanvas.openVelantoPage()
        }
    }
    Scrim {
        visible: loginCanvas.busy

        ProgressPanel {
            message: Str.pleaseWait
        }
    }
}
