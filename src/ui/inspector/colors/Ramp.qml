import QtQuick
import Velanto.Ui

// A gradient between two colours, from left to right.
Gradient {
    id: root

    property color from: "transparent"
    property color to: "transparent"

    orientation: Gradient.Horizontal

    GradientStop {
        position: 0
        color: root.from
    }
    GradientStop {
        position: 1
        color: root.to
    }
}
