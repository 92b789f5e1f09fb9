import QtQuick
import Velanto.Core
import Velanto.Storage
import Velanto.Ui

// Opens the list of waiting uploads below itself.
IconButton {
    id: root

    text: Str.pick("Yüklemeler", "Uploads")
    icon.name: "cloud_upload"
    highlighted: uploadsWindow.open
    onClicked: uploadsWindow.toggle()

    UploadsWindow {
        id: uploadsWindow
    }
    UploadsPopup {
        x: root.width - width
        y: root.height + Theme.gapSmall
        uploads: uploadsWindow
    }
}
