import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Ui

// Rows with grips. While one is dragged, a line marks the gap that it would drop into.
ScrollColumn {
    id: root

    required property InspectVerticalDragContainer item
    property int draggedRow: -1
    // Within the viewport.
    property real pointerY: 0
    readonly property int gap: draggedRow < 0 ? 0 : gapAt(pointerY + contentY)

    function gapAt(y) {
        let index = 0;
        while (index < rows.count && rows.itemAt(index).y + rows.itemAt(index).height / 2 < y)
            ++index;
        return index;
    }

    implicitHeight: Math.min(contentHeight, 440)
    spacing: item.spacing

    Repeater {
        id: rows
        model: root.item.rows

        RowLayout {
            id: row

            required property int index
            required property InspectElement item

            visible: item.active
            opacity: index === root.draggedRow ? Theme.disabledOpacity : 1
            spacing: Theme.gapTiny

            Icon {
                objectName: "dragGrip" + row.index
                name: "drag_indicator"
                color: Theme.dimText

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -Theme.gapSmall
                    preventStealing: true
                    cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                    Accessible.name: Str.pick("Sırala", "Reorder")
                    onPositionChanged: mouse => {
                        root.pointerY = mapToItem(root, mouse.x, mouse.y).y;
                        root.draggedRow = row.index;
                    }
                    onCanceled: root.draggedRow = -1
                    onReleased: {
                        const dragged = root.draggedRow;
                        const gap = root.gap;
                        root.draggedRow = -1;
                        root.item.drop(dragged, gap);
                    }
                }
            }
            ElementView {
                item: row.item
            }
        }
    }
    Rectangle {
        parent: root.contentItem
        y: root.draggedRow < 0 ? 0 : root.gap < rows.count ? Math.max(0, rows.itemAt(root.gap).y - root.spacing / 2 - 1) : root.contentHeight - height
        width: root.width
        height: 2
        visible: root.draggedRow >= 0
        color: Theme.accent

        FrameTicker {
            onTicked: seconds => {
                const range = Math.max(0, root.contentHeight - root.height);
                const moved = root.contentY + root.item.scrollSpeed(root.pointerY / root.height) * range * seconds;
                root.contentY = Math.max(0, Math.min(moved, range));
            }
        }
    }
}
