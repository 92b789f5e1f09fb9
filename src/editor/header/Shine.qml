import QtQuick

// A band of light that sweeps across while this is visible.
Item {
    id: root

    property color color: "#30FFFFFF"
    property int restMs: 2500
    readonly property int sweepMs: 900

    clip: true

    Rectangle {
        id: band

        // From 0, just left of the item, to 1, just right of it.
        property real progress: 0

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
    SequentialAnimation {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation {
            target: band
            property: "progress"
            from: 0
            to: 1
            duration: root.sweepMs
        }
        PauseAnimation {
            duration: root.restMs
        }
    }
}
