import QtQuick
import Velanto.Media
import Velanto.Ui

// The value, name and buttons of one slice: along its middle ray, or in a callout beside the pie. The same
// items serve both, since typing a value may change the one into the other. This item is the pie's centre.
Item {
    id: root

    required property ChartLogic chart
    required property PieceLogic item
    readonly property bool isCallout: item.placement.calloutScale > 0
    readonly property point rim: item.placement.rimPosition
    readonly property point callout: item.placement.calloutPosition
    readonly property real gap: 6
    readonly property real brightness: 0.3 * item.color.r + 0.59 * item.color.g + 0.11 * item.color.b
    // From -1 on the left to 1 on the right: there a wide name pushes itself and the buttons outwards.
    readonly property real side: isCallout ? Math.sign(callout.x) : rim.x / Math.max(1, Math.hypot(rim.x, rim.y))

    // The left edge of a part of the callout that has that much room between it and the line's end.
    function inCallout(part, room) {
        return callout.x + side * (room + gap) + (side - 1) * part.width / 2;
    }

    function topOf(part, onRay) {
        return -(isCallout ? callout.y : onRay.y) - part.height / 2;
    }

    Rectangle {
        x: root.rim.x
        y: -root.rim.y - height / 2
        width: Math.hypot(root.callout.x - root.rim.x, root.callout.y - root.rim.y)
        height: 1.5
        visible: root.isCallout
        transformOrigin: Item.Left
        rotation: Math.atan2(root.rim.y - root.callout.y, root.callout.x - root.rim.x) * 180 / Math.PI
        color: root.item.color
        antialiasing: true
    }

    Item {
        transform: Scale {
            origin: Qt.vector3d(root.callout.x, -root.callout.y, 0)
            xScale: root.isCallout ? root.item.placement.calloutScale : 1
            yScale: xScale
        }

        PieceValue {
            id: value

            x: root.isCallout ? root.inCallout(value, 0) : root.item.placement.valuePosition.x - width / 2
            y: root.topOf(value, root.item.placement.valuePosition)
            width: editable ? 90 : Math.min(implicitWidth, 90)
            piece: root.item
            editable: root.chart.interactable
            color: root.isCallout ? Theme.dimText : root.chart.hasSlices && root.brightness > 0.55 ? "black" : "white"
        }

        PieceName {
            id: name

            x: root.isCallout ? root.inCallout(name, value.width + root.gap) : root.item.placement.namePosition.x + (root.side - 1) * width / 2
            y: root.topOf(name, root.item.placement.namePosition)
            width: editable ? 150 : Math.min(implicitWidth, root.isCallout ? 215 - value.width : 230)
            piece: root.item
            editable: root.chart.interactable
        }

        PieceColorButton {
            id: colorButton

            x: root.isCallout ? root.inCallout(colorButton, value.width + name.width + 2 * root.gap) : root.item.placement.colorButtonPosition.x + root.side * name.width - width / 2
            y: root.topOf(colorButton, root.item.placement.colorButtonPosition)
            chart: root.chart
            piece: root.item
        }

        PieceDeleteButton {
            id: deleteButton

            x: root.isCallout ? colorButton.x + root.side * width : root.item.placement.deleteButtonPosition.x + root.side * name.width - width / 2
            y: root.topOf(deleteButton, root.item.placement.deleteButtonPosition)
            chart: root.chart
            piece: root.item
        }
    }
}
