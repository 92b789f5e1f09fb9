import QtQuick
import Velanto.Core
import Velanto.Storage
import Velanto.Ui

// Lies on a file's thumbnail until the file is on the server: green and rising while it is being sent, red
// and still while it waits.
Rectangle {
    id: root

    required property UploadAnimator animator
    readonly property bool uploading: animator !== null && animator.uploading
    property real phase: 0

    width: 28
    height: 28
    radius: width / 2
    color: Theme.glass
    visible: animator !== null && animator.shown
    Accessible.name: uploading ? Str.uploadingNow : Str.pick("Yüklenmeyi bekliyor", "Waiting for upload")

    Icon {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.uploading ? 5 - 20 * root.phase : 0
        name: "file_upload"
        color: root.uploading ? "#00ff00" : "#ff0000"
        opacity: root.uploading ? 1 - root.phase : 1
    }
    NumberAnimation on phase  {
        from: 0
        to: 1
        duration: 1000
        loops: Animation.Infinite
        running: root.uploading && root.visible
    }
}
