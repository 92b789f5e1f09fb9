import QtQuick
import QtQuick.Shapes

// A shape with smooth edges at any scale of the chart. It must cover all that it draws.
Shape {
    layer.enabled: true
    layer.smooth: true
    layer.samples: 4
    layer.textureSize: Qt.size(2 * width, 2 * height)
}
