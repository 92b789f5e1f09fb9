import QtQuick
import Velanto.Ui

// A band of light that sweeps across while this is visible: in the effects' bursts, or, where it shows work
// under way, again and again without pause.
Item {
    id: root

    property color color: "#30FFFFFF"
    property bool continuous: false
    readonly property int sweepMs: 900

    clip: true

    Rectangle {
        id: band

        // From 0, just left of the item, to 1, just right of it.
        property real ownProgress: 0
        readonly property real progress: root.continuous ? ownProgress : EffectBursts.sweep

        x: progress * (root.width + width) - width
        width: root.width / 2
        height: root.height

        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: "transparent"
            }
            GradientStop {
                position: 0.5
                color: root.color
            }
            GradientStop {
                position: 1
                color: "transparent"
            }
        }
    }
    NumberAnimation {
        target: band
        property: "ownProgress"
        from: 0
        to: 1
        duration: root.sweepMs
        loops: Animation.Infinite
        running: root.visible && root.continuous
    }
}
