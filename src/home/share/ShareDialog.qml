import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Home
import Velanto.Ui

// The team-mates, each with a tick for "sees this presentation".
Scrim {
    id: root

    required property PresentShareWindow share
    required property bool hasTeam

    visible: share.open
    onVisibleChanged: {
        if (visible)
            forceActiveFocus();
    }

    Panel {
        anchors.centerIn: parent
        width: 460
        height: column.implicitHeight + 2 * Theme.gapHuge
        Accessible.role: Accessible.Dialog

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.gapHuge
            spacing: Theme.gapTiny

            Heading {
                text: Str.pick("Ekiple Paylaş", "Share with the Team")
            }
            Caption {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gap
                text: root.share.presentName
            }
            AppListView {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(count * (Theme.controlHeight + spacing), 340)
                model: root.share.users

                delegate: AppCheckBox {
                    required property ShareUserView item

                    width: ListView.view.width
                    text: item.name
                    checked: item.shared
                    onToggled: item.shared = checked
                }
            }
            EmptyState {
                visible: root.share.users.count === 0
                iconName: "people"
                title: root.hasTeam ? Str.pick("Ekibinizde başka kimse yok", "Nobody else is in your team") : Str.pick("Bir ekibe üye değilsiniz", "You are not in a team")
                text: Str.pick("Sunumlar yalnızca ekip arkadaşlarıyla paylaşılabilir.", "Presentations can be shared only with team-mates.")
            }
            RowLayout {
                Layout.topMargin: Theme.gapLarge
                spacing: Theme.gapSmall

                AppButton {
                    visible: root.share.users.count > 0
                    flat: true
                    text: root.share.selectAll ? Str.selectAll : Str.clearAll
                    onClicked: root.share.onClicked_Select()
                }
                Item {
                    Layout.fillWidth: true
                }
                AppButton {
                    text: Str.pick("İptal", "Cancel")
                    onClicked: root.share.onClicked_Cancel()
                }
                AppButton {
                    accent: true
                    enabled: root.hasTeam
                    text: Str.pick("Uygula", "Apply")
                    onClicked: root.share.onClicked_Apply()
                }
            }
        }
    }
}
