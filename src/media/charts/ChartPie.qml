import QtQuick
import QtQuick.Shapes
import Velanto.Media
import Velanto.Ui

// A pie chart. Its slices run clockwise from the top.
Item {
    id: root

    required property ChartLogic chart

    Item {
        id: pie
        anchors.centerIn: parent
        width: root.chart.pieSize.width
        height: root.chart.pieSize.height
        // Without the ring of buttons there is room to grow.
        scale: root.chart.interactable ? 1 : 1.35

        Rectangle {
            anchors.fill: parent
            visible: !root.chart.hasSlices
            radius: width / 2
            color: Theme.raised
        }
        Item {
            anchors.fill: parent
            visible: root.chart.hasSlices
            layer.enabled: true
            layer.smooth: true
            layer.samples: 4
            layer.textureSize: Qt.size(2 * width, 2 * height)

            Repeater {
                model: root.chart.pieces

                Shape {
                    id: slice

                    required property PieceLogic item

                    ShapePath {
                        fillColor: slice.item.color
                        strokeWidth: -1

                        PathAngleArc {
                            centerX: pie.width / 2
                            centerY: pie.height / 2
                            radiusX: centerX
                            radiusY: centerY
                            startAngle: -90 - slice.item.placement.startAngle
                            sweepAngle: -slice.item.placement.sweep
                        }
                        PathLine {
                            x: pie.width / 2
                            y: pie.height / 2
                        }
                    }
                }
            }
        }
        Repeater {
            model: root.chart.pieces

            SliceLabels {
                anchors.centerIn: parent
                chart: root.chart
            }
        }
    }
}
