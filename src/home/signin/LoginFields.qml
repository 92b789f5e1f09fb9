import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Home
import Velanto.Ui

// The e-mail and the password.
ColumnLayout {
    id: root

    required property LoginCanvas login

    spacing: Theme.gap

    Connections {
        target: root.login

        function onEmailWanted() {
            emailInput.forceActiveFocus();
        }
        function onPasswordWanted() {
            passwordInput.forceActiveFocus();
            passwordInput.selectAll();
        }
    }
    AppTextField {
        id: emailInput
        Layout.fillWidth: true
        rightPadding: Theme.controlHeight
        iconName: "mail"
        placeholderText: Str.pick("E-posta", "E-mail")
        inputMethodHints: Qt.ImhEmailCharactersOnly
        text: root.login.email
        onTextEdited: root.login.email = text
        KeyNavigation.tab: passwordInput
        KeyNavigation.backtab: passwordInput

        IconButton {
            anchors.right: parent.right
            visible: root.login.remembersUser
            icon.name: "close"
            text: Str.pick("Beni unut", "Forget me")
            onClicked: root.login.onClicked_ForgetUser()
        }
    }
    AppTextField {
        id: passwordInput

        property bool revealed: false

        Layout.fillWidth: true
        rightPadding: Theme.controlHeight
        iconName: "lock"
        placeholderText: Str.pick("Şifre", "Password")
        echoMode: revealed ? TextInput.Normal : TextInput.Password
        // Filled in only with the first account that this computer's server made.
        text: root.login.password
        onTextChanged: root.login.password = text
        KeyNavigation.tab: emailInput
        KeyNavigation.backtab: emailInput

        IconButton {
            anchors.right: parent.right
            visible: passwordInput.length > 0
            icon.name: passwordInput.revealed ? "visibility_off" : "visibility"
            text: passwordInput.revealed ? Str.pick("Şifreyi gizle", "Hide password") : Str.pick("Şifreyi göster", "Show password")
            onClicked: passwordInput.revealed = !passwordInput.revealed
        }
    }
}
