import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Ui

// Saturation from left to right and value from bottom to top, above a strip of hues.
ColumnLayout {
    id: root

    required property InspectBigColorPicker picker
    readonly property int hueChannel: 4
    readonly property var hsv: picker.channels.slice(hueChannel)

    spacing: Theme.gapTiny

    Rectangle {
        objectName: "colorBox"
        Layout.fillWidth: true
        implicitHeight: 150
        radius: Theme.radius
        gradient: Ramp {
            from: "white"
            to: Qt.hsva(root.hsv[0], 1, 1, 1)
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius - 1
            gradient: Ramp {
                orientation: Gradient.Vertical
                to: "black"
            }
        }
        Rectangle {
            x: root.hsv[1] * parent.width - radius
            y: (1 - root.hsv[2]) * parent.height - radius
            width: 16
            height: 16
            radius: 8
            color: Qt.alpha(root.picker.color, 1)
            border.width: 2
            border.color: "white"
        }
        MouseArea {
            function pick(mouse) {
                root.picker.assign(root.hueChannel + 1, mouse.x / width);
                root.picker.assign(root.hueChannel + 2, 1 - mouse.y / height);
            }

            anchors.fill: parent
            preventStealing: true
            cursorShape: Qt.CrossCursor
            onPressed: mouse => pick(mouse)
            onPositionChanged: mouse => pick(mouse)
        }
    }
    AppSlider {
        Layout.fillWidth: true
        implicitHeight: 28
        value: root.hsv[0]
        Accessible.name: Str.pick("Ton", "Hue")
        onMoved: root.picker.assign(root.hueChannel, value)

        trackGradient: HueRamp {
        }
    }
}
