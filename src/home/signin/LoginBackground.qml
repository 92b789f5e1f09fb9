import QtQuick
import Velanto.Home
import Velanto.Ui

// A turning earth, or on a modest device only a gradient.
Rectangle {
    id: root

    readonly property bool simple: earth.simple

    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.background
        }
        GradientStop {
            position: 1
            color: root.simple ? Theme.selected : Theme.background
        }
    }

    AccountEarthInitializer {
        id: earth
        diameter: globe.diameter
    }
    Loader {
        id: globe
        // The shader draws the globe across this share of its square. Read here, on an item, the screen
        // is the one that shows the window, also after the window moves to another.
        readonly property real diameter: width * 0.82 * Screen.devicePixelRatio
        x: root.width * 0.7 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(root.height, root.width * 0.6)
        height: width
        active: !root.simple
        // The sign-in card comes first; the earth follows a few frames later and fades in.
        asynchronous: true

        sourceComponent: ShaderEffect {
            readonly property real spin: earth.spin
            readonly property color glow: Theme.accent
            readonly property Image land: Image {
                source: "qrc:/home/land.png"
            }

            fragmentShader: "qrc:/home/shaders/Earth.frag.qsb"

            NumberAnimation on opacity  {
                from: 0
                to: 1
                duration: 400
                easing.type: Easing.OutCubic
            }
        }
    }
}
