import QtQuick
import Velanto.Core
import Velanto.Storage
import Velanto.Ui

// Opens the list of waiting uploads, which closes when this button goes.
IconButton {
    text: Str.pick("Yüklemeler", "Uploads")
    icon.name: "cloud_upload"
    onClicked: uploads.toggle()

    UploadsWindow {
        id: uploads
    }
}
