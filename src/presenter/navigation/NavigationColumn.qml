import QtQuick
import Velanto.Core
import Velanto.Ui

// One column of the navigation panel. Its child is its heading.
Panel {
    id: root

    required property RowColumn column
    property alias delegate: list.delegate
    property alias hint: hintLabel.text
    default property alias heading: headingRow.data

    docked: true
    height: parent.height

    data: [
        Row {
            id: headingRow

            x: Theme.gapLarge
            y: (Theme.barHeight - height) / 2
            width: root.width - 2 * x
        },
        AppListView {
            id: list

            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            anchors.topMargin: Theme.barHeight
            anchors.bottomMargin: hintLabel.text ? hintLabel.height : Theme.gapSmall
            model: root.column.rows

            ColumnScroller {
                view: list
                column: root.column
            }
        },
        Caption {
            id: hintLabel

            anchors.bottom: parent.bottom
            width: parent.width
            padding: Theme.gapLarge
            wrapMode: Text.Wrap
        }
    ]
}
