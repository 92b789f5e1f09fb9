import QtQuick
import QtQuick.Shapes
import Velanto.Ui

// An S-shaped connector from the lower left corner to the upper right one.
Shape {
    id: root

    property real thickness: 2
    property color color: Theme.icon

    ShapePath {
        startY: root.height
        strokeWidth: root.thickness
        strokeColor: root.color
        fillColor: "transparent"

        PathCubic {
            control1X: root.width / 3
            control1Y: root.height
            control2X: root.width * 2 / 3
            control2Y: 0
            x: root.width
            y: 0
        }
    }
}
