import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Server
import Velanto.Ui

// Who is signed in. A click signs out, or in.
ButtonBase {
    id: root

    horizontalPadding: Theme.gapSmall
    verticalPadding: Theme.gapTiny
    help: user.signedIn ? Str.pick("Oturumu Kapat", "Sign Out") : Str.pick("Giriş Yap", "Sign In")
    onClicked: user.signedIn ? user.userWantsToLogOut() : user.userWantsToLogIn()

    UserInfoView {
        id: user
    }

    background: ControlSurface {
        control: root
    }
    contentItem: RowLayout {
        spacing: Theme.gap

        Icon {
            name: "account_circle"
        }
        ColumnLayout {
            spacing: 0

            BodyText {
                Layout.maximumWidth: 240
                text: user.userName
                font: Theme.strongFont
            }
            Caption {
                Layout.maximumWidth: 240
                visible: text !== ""
                text: user.foundation
            }
        }
    }
}
