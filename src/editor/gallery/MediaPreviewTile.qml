import QtQuick
import QtQuick.Layouts
import Velanto.Editor
import Velanto.Media
import Velanto.Storage
import Velanto.Ui

// One file of a media box: its preview, which opens it, above its description.
Item {
    id: root

    required property EditorMediaPreviewBox item

    ButtonBase {
        id: preview

        objectName: "mediaPreview"
        width: parent.width
        height: description.y
        opacity: 1
        enabled: root.item.overlaysShown && !root.item.downloading
        help: root.item.previewMessage
        onClicked: root.item.open()

        background: ControlSurface {
            control: preview
            color: Theme.background
        }
        contentItem: Item {
            MediaPictureView {
                anchors.fill: parent
                visible: !chart.visible && !card.visible
                picture: root.item.picture
            }
            // A chart and a text card show themselves in small; a click goes to the preview beneath.
            Loader {
                id: chart
                objectName: "chartPreview"
                anchors.fill: parent
                anchors.margins: Theme.gapTiny
                active: root.item.chart !== null
                visible: active && root.item.chart.loaded
                enabled: false
                sourceComponent: Chart {
                    chart: root.item.chart
                }
            }
            Loader {
                id: card
                objectName: "cardPreview"
                anchors.fill: parent
                anchors.margins: Theme.gapTiny
                active: root.item.card !== null
                visible: active && root.item.cardLoaded
                enabled: false
                sourceComponent: CardCanvas {
                    card: root.item.card
                }
            }
        }

        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gapTiny
            width: 28
            height: width
            radius: width / 2
            visible: root.item.overlaysShown
            color: preview.hovered ? Theme.accent : Theme.glass

            Icon {
                anchors.centerIn: parent
                visible: !root.item.downloading
                name: root.item.actionIcon
                size: 18
                color: Theme.text
            }
            Spinner {
                anchors.centerIn: parent
                visible: root.item.downloading
                size: 18
            }
        }
        UploadBadge {
            x: Theme.gapTiny
            y: Theme.gapTiny
            animator: root.item.badge
        }
    }
    ButtonBase {
        id: description

        readonly property bool filled: root.item.description !== ""

        anchors.bottom: parent.bottom
        width: parent.width
        height: 28
        horizontalPadding: Theme.gapTiny
        enabled: root.item.overlaysShown
        help: root.item.descriptionTitle
        onClicked: root.item.editDescription()

        background: ControlSurface {
            control: description
        }
        contentItem: RowLayout {
            spacing: Theme.gapTiny

            Icon {
                name: "edit"
                size: 14
                color: description.filled ? Theme.success : Theme.dimText
            }
            Caption {
                Layout.fillWidth: true
                text: description.filled ? root.item.description : root.item.descriptionTitle
                color: description.filled ? Theme.text : Theme.dimText
            }
        }
    }
}
