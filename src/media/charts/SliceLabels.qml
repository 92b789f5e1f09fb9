import QtQuick
import Velanto.Media

// The value, name and buttons of one slice, along its middle ray. This item is the pie's centre.
Item {
    id: root

    required property ChartLogic chart
    required property PieceLogic item
    readonly property point namePosition: item.placement.namePosition
    readonly property real brightness: 0.3 * item.color.r + 0.59 * item.color.g + 0.11 * item.color.b
    // From -1 on the left to 1 on the right: there a wide name pushes itself and the buttons outwards.
    readonly property real side: namePosition.x / Math.max(1, Math.hypot(namePosition.x, namePosition.y))

    PieceValue {
        x: root.item.placement.valuePosition.x - width / 2
        y: -root.item.placement.valuePosition.y - height / 2
        width: 90
        piece: root.item
        editable: root.chart.interactable
        color: root.chart.hasSlices && root.brightness > 0.55 ? "black" : "white"
    }
    PieceName {
        id: name
        x: root.namePosition.x + (root.side - 1) * width / 2
        y: -root.namePosition.y - height / 2
        width: editable ? 150 : Math.min(implicitWidth, 230)
        piece: root.item
        editable: root.chart.interactable
    }
    PieceColorButton {
        x: root.item.placement.colorButtonPosition.x + root.side * name.width - width / 2
        y: -root.item.placement.colorButtonPosition.y - height / 2
        chart: root.chart
        piece: root.item
    }
    PieceDeleteButton {
        x: root.item.placement.deleteButtonPosition.x + root.side * name.width - width / 2
        y: -root.item.placement.deleteButtonPosition.y - height / 2
        chart: root.chart
        piece: root.item
    }
}
