import QtQuick
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// The open scene's camera, and the reference images.
Panel {
    id: root

    required property SceneCameraCommands cameras
    required property ReferenceImages references

    width: buttons.width + 2 * Theme.gapTiny
    height: buttons.height + 2 * Theme.gapTiny
    visible: cameras.shown

    Row {
        id: buttons

        anchors.centerIn: parent
        spacing: Theme.gapTiny

        IconButton {
            icon.name: "videocam"
            text: Str.pick("Bu görünümü sahnenin kamerası yap", "Use this view as the scene's camera")
            onClicked: root.cameras.takeView()
        }
        AppButton {
            text: Str.pick("Otomatik", "Auto")
            help: Str.pick("Kamera sahnenin göstergelerini kadraja alır", "The camera frames the scene's markers")
            accent: root.cameras.automatic
            onClicked: root.cameras.setAutomatic(true)
        }
        AppButton {
            text: Str.pick("Özel", "Own")
            help: Str.pick("Sahne şimdiki görünümle açılır", "The scene opens with the present view")
            accent: !root.cameras.automatic
            onClicked: root.cameras.setAutomatic(false)
        }
        IconButton {
            icon.name: "content_copy"
            text: Str.pick("Kamerayı kopyala", "Copy camera")
            onClicked: root.cameras.copy()
        }
        IconButton {
            icon.name: "content_paste"
            text: Str.pick("Kamerayı yapıştır", "Paste camera")
            onClicked: root.cameras.paste()
        }
        IconButton {
            icon.name: "my_location"
            text: Str.pick("Sahnenin kamerasına git", "Go to the scene's camera")
            onClicked: root.cameras.goTo()
        }
        IconButton {
            icon.name: "image"
            text: Str.referenceImage
            help: Str.pick("Üzerinden çizmek için haritaya bir resim serer", "Lays a picture over the map to trace from")
            onClicked: root.references.showMenu()
        }
    }
}
