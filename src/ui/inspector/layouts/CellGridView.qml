import QtQuick
import Velanto.Ui

// A container that wraps its elements into rows of equal cells.
Flow {
    id: root

    required property InspectGridLayout item

    spacing: item.spacing
    padding: item.padding

    Repeater {
        model: root.item.rows

        ElementView {
            width: root.item.cellSize.width
            height: root.item.cellSize.height
        }
    }
}
