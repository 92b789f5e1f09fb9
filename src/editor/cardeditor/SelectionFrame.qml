import QtQuick
import Velanto.Editor
import Velanto.Ui

// The outline and the resize handles of the selected element. It lies beside the card's area, so it keeps
// its own size, is never covered and is in no picture of the card.
Rectangle {
    id: root

    required property RuntimeEditorElement element
    required property Item area
    readonly property rect frame: element?.view.frame ?? Qt.rect(0, 0, 0, 0)
    readonly property bool typing: element?.editable.typing ?? false

    objectName: "selectionFrame"
    x: parent.width / 2 + (frame.x - area.width / 2) * area.scale
    y: parent.height / 2 + (frame.y - area.height / 2) * area.scale
    width: frame.width * area.scale
    height: frame.height * area.scale
    visible: element !== null
    color: "transparent"
    border.width: 2
    border.color: typing ? Qt.rgba(1, 0.72, 0.43, 1) : "white"

    // Keeps the white outline visible on a white card.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -1
        color: "transparent"
        border.color: Theme.scrim
    }
    Repeater {
        // The cells of a three-by-three grid, without its middle.
        model: root.typing ? [] : [0, 1, 2, 3, 5, 6, 7, 8]

        ElementDragArea {
            required property int modelData
            readonly property int column: modelData % 3
            readonly property int row: Math.floor(modelData / 3)

            x: (column * root.width - width) / 2
            y: (row * root.height - height) / 2
            width: 16
            height: 16
            element: root.element
            area: root.area
            edges: [Qt.LeftEdge, 0, Qt.RightEdge][column] | [Qt.TopEdge, 0, Qt.BottomEdge][row]
            cursorShape: column === 1 ? Qt.SizeVerCursor : row === 1 ? Qt.SizeHorCursor : column === row ? Qt.SizeFDiagCursor : Qt.SizeBDiagCursor

            Rectangle {
                anchors.fill: parent
                anchors.margins: 3
                radius: 2
                color: "white"
                border.color: Theme.accent
            }
        }
    }
}
