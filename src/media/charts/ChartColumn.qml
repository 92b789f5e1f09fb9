import QtQuick
import Velanto.Media
import Velanto.Ui

// One piece of a bar or line chart: its shape, its value above and its name below.
Item {
    id: root

    required property ChartLogic chart
    required property PieceLogic item
    readonly property real valueY: height - item.placement.height
    readonly property real baselineY: height - chart.baseline
    readonly property bool isBar: chart.kind === ChartLogic.Bar
    readonly property real labelWidth: chart.interactable ? Math.min(width, 180) : width

    x: item.placement.left
    width: item.placement.width

    Rectangle {
        id: shape
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.isBar ? Math.min(root.valueY, root.baselineY) : root.valueY - height / 2
        width: root.isBar ? root.width : 20
        height: root.isBar ? Math.abs(root.valueY - root.baselineY) : width
        radius: root.isBar ? 0 : width / 2
        color: root.item.color
    }
    PieceValue {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: shape.top
        anchors.bottomMargin: Theme.gapTiny
        width: root.labelWidth
        piece: root.item
        editable: root.chart.interactable
    }
    PieceName {
        id: name
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height + Theme.gap
        width: root.labelWidth
        piece: root.item
        editable: root.chart.interactable
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: name.bottom
        anchors.topMargin: Theme.gapTiny
        scale: Math.min(1, root.width / width)

        PieceColorButton {
            chart: root.chart
            piece: root.item
        }
        PieceDeleteButton {
            chart: root.chart
            piece: root.item
        }
    }
}
