import QtQuick
import Velanto.Core
import Velanto.Presenter
import Velanto.Storage
import Velanto.Ui

// Hides the presentation during a break.
Rectangle {
    id: root

    required property BreakCanvas pause

    visible: pause.open
    color: Theme.background
    Accessible.name: Str.pick("Ara", "Break")

    PointerBlocker {
    }
    MediaPictureView {
        anchors.centerIn: parent
        width: parent.width / 2
        height: parent.height / 2
        visible: root.pause.hasLogo
        opacity: 0.8
        picture: root.pause.logo
    }
    Icon {
        anchors.centerIn: parent
        visible: !root.pause.hasLogo
        name: "pause_circle"
        size: parent.height / 8
        color: Theme.border
    }
}
