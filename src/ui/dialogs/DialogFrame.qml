import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// The dimmed screen and the panel of a DialogBox. Children go between the message and the choices.
ModalScope {
    id: root

    required property DialogBox item
    default property alias content: extras.data
    property real panelWidth: 440
    readonly property point center: item.host ? mapFromItem(item.host, item.host.width / 2, item.host.height / 2) : Qt.point(width / 2, height / 2)

    owner: item

    Scrim {
    }
    Panel {
        x: Math.round(Math.max(0, Math.min(root.center.x - width / 2, root.width - width)))
        y: Math.round(Math.max(0, Math.min(root.center.y - height / 2, root.height - height)))
        width: Math.min(Math.max(root.panelWidth, buttons.implicitWidth + 2 * Theme.gapHuge), root.width - Theme.gapHuge)
        height: Math.min(body.contentHeight + buttons.height + Theme.gapHuge, root.height - Theme.gapHuge)
        Accessible.role: Accessible.Dialog

        ScrollColumn {
            id: body
            width: parent.width
            height: buttons.y
            padding: Theme.gapHuge

            Heading {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.item.title
                wrapMode: Text.Wrap
            }
            RowLayout {
                visible: root.item.message !== ""
                spacing: Theme.gapLarge

                Icon {
                    Layout.alignment: Qt.AlignTop
                    visible: name !== ""
                    name: root.item.iconName
                    size: 28
                    color: Theme.accent
                }
                MarkupText {
                    Layout.fillWidth: true
                    markup: root.item.message
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    lineHeight: 1.15
                }
            }
            ColumnLayout {
                id: extras
                visible: children.length > 0
                spacing: Theme.gap
            }
            Repeater {
                model: root.item.choices

                AppCheckBox {
                    required property int index
                    required property string modelData

                    Layout.fillWidth: true
                    Layout.preferredHeight: 24
                    text: modelData
                    checked: root.item.isChosen(index)
                    onToggled: root.item.setChosen(index, checked)
                }
            }
        }
        DialogButtons {
            id: buttons
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gapHuge
            box: root.item
        }
    }
}
