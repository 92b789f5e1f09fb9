import QtQuick
import Velanto.Core
import Velanto.Media
import Velanto.Ui

// The palette for the piece whose colour is being chosen.
Row {
    id: root

    required property ChartLogic chart

    visible: chart.choosingColor
    spacing: Theme.gapTiny

    Repeater {
        model: root.chart.palette

        ButtonBase {
            id: bucket

            required property int index
            required property color modelData

            width: 28
            height: 28
            Accessible.name: Str.color + " " + (index + 1)
            background: ControlSurface {
                control: bucket
                color: bucket.modelData
            }
            onClicked: root.chart.pickColor(index)

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
