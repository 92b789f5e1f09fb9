import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Media
import Velanto.Ui

// The bar at the foot of a video, in the audience's sizes.
Rectangle {
    id: root

    required property VideoView video
    readonly property bool playing: video.state === VideoView.Playing

    component BarButton: IconButton {
        implicitWidth: 56
        implicitHeight: 56
        iconSize: 36
    }

    height: 72
    color: Theme.glass

    PointerBlocker {
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gapHuge
        spacing: Theme.gapSmall

        BarButton {
            text: Str.pick("Geri Sar", "Rewind")
            icon.name: "fast_rewind"
            onDownChanged: root.video.winding = down ? -1 : 0
        }
        BarButton {
            text: root.playing ? Str.pick("Duraklat", "Pause") : Str.play
            icon.name: root.playing ? "pause" : "play_arrow"
            onClicked: root.video.playPause()
        }
        BarButton {
            text: Str.pick("İleri Sar", "Fast Forward")
            icon.name: "fast_forward"
            onDownChanged: root.video.winding = down ? 1 : 0
        }
        AppSlider {
            Layout.fillWidth: true
            Layout.fillHeight: true
            value: root.video.progress
            focusPolicy: Qt.NoFocus
            Accessible.name: Str.pick("Video konumu", "Video position")
            onMoved: root.video.seek(value)
        }
        BodyText {
            Layout.preferredWidth: 84
            opacity: root.video.state === VideoView.Ready ? 0 : 1
            text: root.video.timeText
            font.pixelSize: 24
            horizontalAlignment: Text.AlignRight
        }
    }
}
