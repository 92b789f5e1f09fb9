import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// One media box: its commands above the previews of its files. During its move it is a placeholder.
Item {
    id: root

    required property MediaBoxView item
    required property int index
    property bool editable: true

    signal dropped

    component Command: IconButton {
        implicitWidth: 30
        implicitHeight: 30
        iconSize: 18
    }

    objectName: "mediaBox:" + index
    height: 156
    Component.onCompleted: item.drawnBy(root)

    Rectangle {
        id: surface

        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        visible: !root.item.parked
        radius: Theme.radius
        color: Theme.raised

        RowLayout {
            id: header

            x: Theme.gapSmall
            width: parent.width - Theme.gapSmall - Theme.gapTiny
            height: Theme.controlHeight
            spacing: 0

            BodyText {
                Layout.fillWidth: true
                text: (root.index + 1) + ". " + root.item.name
                font.weight: Font.DemiBold
            }
            Row {
                visible: root.item.overlaysShown

                Command {
                    icon.name: "animation"
                    text: Str.pick("Geçiş Animasyonu", "Switch Animation")
                    onClicked: root.item.chooseAnimation()
                }
                Command {
                    visible: root.editable
                    icon.name: "swap_vert"
                    text: Str.pick("Medyayı Taşı", "Move Media")
                    onClicked: root.item.move()
                }
                Command {
                    icon.name: "content_copy"
                    text: Str.pick("Medyayı Kopyala", "Copy Media")
                    onClicked: root.item.copy()
                }
                Command {
                    visible: root.editable
                    icon.name: "delete"
                    text: Str.pick("Medyayı Sil", "Delete Media")
                    onClicked: root.item.remove()
                }
                Command {
                    visible: root.editable
                    icon.name: "more_vert"
                    text: Str.pick("Yükleme", "Upload")
                    onClicked: root.item.showUploadMenu()
                }
            }
        }
        Row {
            id: tiles

            anchors.fill: parent
            anchors.margins: Theme.gapTiny
            anchors.topMargin: header.height
            spacing: Theme.gapTiny

            Repeater {
                id: previews

                model: root.item.previews

                MediaPreviewTile {
                    width: (tiles.width + tiles.spacing) / Math.max(1, previews.count) - tiles.spacing
                    height: tiles.height
                }
            }
        }
        RightClickArea {
            enabled: root.editable && root.item.overlaysShown
            onRightClicked: root.item.showUploadMenu()
        }
    }
    AppButton {
        anchors.fill: surface
        visible: root.item.parked
        color: Theme.selected
        icon.name: "swap_vert"
        text: Str.pick("Buraya Bırak", "Drop Here")
        onClicked: root.dropped()
    }
}
