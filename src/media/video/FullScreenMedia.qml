import QtQuick
import Velanto.Core
import Velanto.Media
import Velanto.Ui

// The full-screen player. It fills the window, above the screens and below the dialogs.
Rectangle {
    id: root

    readonly property VideoPlayerManager player: VideoPlayerManager {
    }

    visible: player.playing
    color: player.showsPicture ? Qt.alpha("black", 0.9) : "black"

    PointerBlocker {
        onClicked: mouse => {
            if (root.player.showsPicture && mouse.button === Qt.LeftButton)
                root.player.close();
        }
    }
    ImageView {
        anchors.fill: parent
        image: root.player.picture
    }
    AudienceCanvas {
        id: audience
        anchors.fill: parent
        expand: true

        Repeater {
            model: root.player.videos

            VideoBox {
                required property VideoView item

                width: audience.canvas.width
                height: audience.canvas.height
                element: item
            }
        }
    }
    IconButton {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.gapLarge
        text: Str.pick("Kapat", "Close")
        icon.name: "close"
        color: Theme.scrim
        onClicked: root.player.close()
    }
}
