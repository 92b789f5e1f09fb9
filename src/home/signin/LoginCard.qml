import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Home
import Velanto.Ui

// The product's name, the fields and the two ways in.
Panel {
    id: root

    required property LoginCanvas login

    implicitWidth: 380
    implicitHeight: column.implicitHeight + 2 * column.anchors.margins

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gapHuge + Theme.gapSmall
        spacing: Theme.gap

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "public"
            size: 48
            color: Theme.accent
        }
        Heading {
            Layout.fillWidth: true
            large: true
            text: root.login.header
            horizontalAlignment: Text.AlignHCenter
        }
        BodyText {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gap
            text: Str.pick("Anlatacaklarınızı harita üzerinde sunun.", "Tell your story on the map.")
            color: Theme.dimText
            horizontalAlignment: Text.AlignHCenter
        }
        BodyText {
            objectName: "signInNotice"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gapTiny
            visible: root.login.notice !== ""
            text: root.login.notice
            color: Theme.warning
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
        LoginFields {
            Layout.bottomMargin: Theme.gapTiny
            visible: root.login.showsFields
            login: root.login
        }
        AppButton {
            Layout.fillWidth: true
            accent: true
            text: Str.pick("Giriş Yap", "Sign In")
            onClicked: root.login.onClicked_Login()
        }
        AppButton {
            Layout.fillWidth: true
            icon.name: "cloud_off"
            text: Str.pick("Çevrimdışı Devam Et", "Continue Offline")
            help: Str.pick("Bu cihazda hazır olan sunumları oynatın", "Play the presentations that are ready on this device")
            onClicked: root.login.onClicked_OfflinePlayer()
        }
    }
}
