import QtQuick
import QtQuick.Shapes
import Velanto.Ui

// A line that narrows from a window towards what the window is about.
Shape {
    id: root

    property point from
    property point to
    readonly property real length: Math.hypot(to.x - from.x, to.y - from.y)

    x: from.x
    y: from.y
    rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
    transformOrigin: Item.TopLeft

    ShapePath {
        strokeWidth: -1
        fillColor: Qt.rgba(0, 0.49, 0.52, 1)

        PathPolyline {
            path: [Qt.point(0, -5), Qt.point(root.length, -1.5), Qt.point(root.length, 1.5), Qt.point(0, 5)]
        }
    }
}
