import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Media
import Velanto.Storage
import Velanto.Ui

// A media file's preview, with the buttons that choose, show and remove it.
TitledField {
    id: root

    required property InspectMediaSelector item

    control: item

    FieldSurface {
        Layout.fillWidth: true
        implicitHeight: 72

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            spacing: Theme.gapTiny

            MediaPictureView {
                Layout.preferredWidth: 96
                Layout.fillHeight: true
                picture: root.item.preview
            }
            Item {
                Layout.fillWidth: true
            }
            Spinner {
                visible: root.item.importing
            }
            AppButton {
                visible: !root.item.hasFile && !root.item.importing
                enabled: root.item.interactable
                text: Str.pick("Dosya seç", "Choose file")
                onClicked: root.item.selectFile()
            }
            IconButton {
                visible: root.item.hasFile
                text: Str.pick("Tam ekran göster", "Show full screen")
                icon.name: "fullscreen"
                onClicked: root.item.showMedia()
            }
            IconButton {
                visible: root.item.hasFile
                enabled: root.item.interactable
                text: Str.remove
                icon.name: "delete"
                onClicked: root.item.removeFile()
            }
        }
    }
}
