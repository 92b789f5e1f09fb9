import QtQuick
import Velanto.Storage
import Velanto.Ui

// A media file's picture: a spinner while it loads, and a symbol when there is none.
Item {
    id: root

    property MediaPicture picture
    property int fillMode: picture?.preserveAspect === false ? ImageView.Stretch : ImageView.Fit
    readonly property bool loading: picture?.loading ?? false
    readonly property real symbolSize: Math.min(48, width / 2, height / 2)

    ImageView {
        id: view
        anchors.fill: parent
        fillMode: root.fillMode
        scale: root.loading ? 0.5 : 1

        Binding on image  {
            when: root.picture !== null
            value: root.picture?.image
            restoreMode: Binding.RestoreNone
        }
        Behavior on scale  {
            enabled: view.scale < 1

            NumberAnimation {
                duration: 500
                easing.type: Easing.OutQuad
            }
        }
    }
    SpriteView {
        anchors.centerIn: parent
        width: root.symbolSize
        height: root.symbolSize
        visible: view.empty && !root.loading
        sprite: root.picture?.placeholder
        color: Theme.dimText
    }
    Spinner {
        anchors.centerIn: parent
        size: Math.max(1, root.symbolSize)
        opacity: 0.5
        visible: root.loading
    }
}
