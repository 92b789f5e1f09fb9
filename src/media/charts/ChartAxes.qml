import QtQuick
import QtQuick.Shapes
import Velanto.Core
import Velanto.Media
import Velanto.Ui

// A bar or line chart: the axes with their names, the dividers and the pieces.
Item {
    id: root

    required property ChartLogic chart

    Item {
        id: area
        anchors.fill: parent
        anchors.leftMargin: 150
        anchors.topMargin: Theme.gapLarge
        anchors.rightMargin: 40
        anchors.bottomMargin: root.chart.interactable ? 160 : 120

        Binding {
            target: root.chart
            property: "drawingSize"
            value: Qt.size(area.width, area.height)
            restoreMode: Binding.RestoreNone
        }
        Repeater {
            model: root.chart.dividers

            Rectangle {
                required property var modelData

                y: area.height - modelData.height
                width: area.width
                height: 1.5
                color: Theme.border
                antialiasing: true

                BodyText {
                    anchors.right: parent.left
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.label
                    color: Theme.dimText
                    font.pixelSize: 18
                }
            }
        }
        Rectangle {
            width: 2
            height: area.height
            color: Theme.icon
        }
        Rectangle {
            y: area.height - root.chart.baseline
            width: area.width
            height: 2
            color: Theme.icon
        }
        SmoothShape {
            anchors.fill: parent
            visible: root.chart.kind === ChartLogic.Line

            ShapePath {
                fillColor: "transparent"
                strokeColor: Theme.text
                strokeWidth: root.chart.lineThickness

                PathPolyline {
                    path: root.chart.linePoints
                }
            }
        }
        Repeater {
            model: root.chart.pieces

            ChartColumn {
                chart: root.chart
                height: area.height
            }
        }
    }
    ChartLabel {
        anchors.horizontalCenter: area.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapLarge
        width: editable ? 360 : area.width
        editable: root.chart.interactable
        text: root.chart.xAxisName
        hint: Str.pick("Yatay eksenin adı", "Horizontal axis name")
        onEdited: text => root.chart.editXAxisName(text)
    }
    ChartLabel {
        anchors.centerIn: area
        anchors.horizontalCenterOffset: -area.width / 2 - area.x + height
        width: editable ? 360 : area.height
        rotation: -90
        editable: root.chart.interactable
        text: root.chart.yAxisName
        hint: Str.pick("Dikey eksenin adı", "Vertical axis name")
        onEdited: text => root.chart.editYAxisName(text)
    }
}
