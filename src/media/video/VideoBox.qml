import QtMultimedia
import QtQuick
import Velanto.Core
import Velanto.Media
import Velanto.Ui

// A video with its title and its controls.
Item {
    id: root

    required property VideoView element
    readonly property int playState: element.state

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: title.visible ? title.height : 10
        color: "black"

        VideoOutput {
            id: output
            anchors.fill: parent
            Component.onCompleted: root.element.showOn(output)
        }
        ImageView {
            anchors.fill: parent
            visible: root.playState !== VideoView.Undecodable
            image: root.element.thumbnail
            opacity: root.element.thumbnailOpacity
        }
        // Invites the first play, and a replay. In between it only flashes what was done.
        IconButton {
            readonly property bool inviting: root.playState === VideoView.Ready

            anchors.centerIn: parent
            width: 144
            height: width
            visible: opacity > 0 && root.playState !== VideoView.Undecodable
            scale: inviting ? 1 : root.element.signScale
            opacity: inviting ? 1 : root.element.signOpacity
            text: root.playState === VideoView.Ended ? Str.pick("Yeniden Oynat", "Replay") : Str.play
            help: ""
            icon.name: root.playState === VideoView.Ended ? "replay" : root.playState === VideoView.Paused ? "pause" : "play_arrow"
            icon.color: Theme.accentText
            iconSize: 104
            color: Theme.scrim
            onClicked: root.element.playPause()
        }
        EmptyState {
            anchors.centerIn: parent
            width: 300
            scale: 2
            visible: root.playState === VideoView.Undecodable
            iconName: "error_outline"
            title: Str.pick("Video oynatılamıyor", "This video cannot be played")
        }
        VideoControls {
            id: controls

            readonly property bool offered: root.playState !== VideoView.WaitingForData && root.playState !== VideoView.Undecodable

            anchors.bottom: parent.bottom
            width: parent.width
            visible: opacity > 0 && offered
            opacity: root.element.controlsOpacity
            video: root.element
        }
        // Where the faded bar lies, a finger's press brings it back, as a moving mouse does. The press is no tap
        // on the picture, which would switch full screen.
        MouseArea {
            anchors.fill: controls
            visible: controls.offered && !controls.visible
        }
    }
    MediaTitle {
        id: title
        anchors.bottom: parent.bottom
        width: parent.width
        text: root.element.title
    }
}
