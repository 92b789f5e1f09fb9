import QtQuick
import Velanto.Editor
import Velanto.Ui

// Lies over a column's list while a row is moved, and draws the line where the row would go.
Item {
    id: root

    required property ListView view
    required property RowMove move
    // The part of a row, from its top, that means "before this row".
    readonly property real upperShare: 0.6
    readonly property int scrollMargin: 24
    readonly property int scrollPixelsPerFrame: 8

    signal droppedOutside(point position)

    // Positions are the window's.
    function covers(position) {
        return contains(mapFromItem(null, position));
    }
    function rowAt(position) {
        const y = mapFromItem(null, position).y + view.contentY;
        return Math.max(view.indexAt(0, y), view.indexAt(0, y + view.spacing));
    }
    function follow(position) {
        const row = rowAt(position);
        const item = view.itemAtIndex(row < 0 ? view.count - 1 : row);
        const top = item ? item.y - view.contentY : 0;
        const after = item !== null && mapFromItem(null, position).y > top + item.height * upperShare;
        line.y = Math.max(0, Math.min(after ? top + item.height : top - line.height, height - line.height));
        move.placeAt(row, after);
    }
    function scrollNearEdges(y) {
        const step = y < scrollMargin ? -scrollPixelsPerFrame : y > height - scrollMargin ? scrollPixelsPerFrame : 0;
        const range = Math.max(0, view.contentHeight - view.height);
        view.contentY = Math.max(view.originY, Math.min(view.contentY + step, view.originY + range));
    }

    visible: move.moving

    Connections {
        target: root.move

        function onPointerAt(position) {
            line.visible = root.covers(position);
            if (line.visible) {
                root.scrollNearEdges(root.mapFromItem(null, position).y);
                root.follow(position);
            }
        }
        function onDragEnded(position) {
            if (root.covers(position))
                root.move.moveHere();
            else
                root.droppedOutside(position);
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        cursorShape: Qt.DragMoveCursor
        onClicked: mouse => {
            if (mouse.button !== Qt.LeftButton)
                return;
            root.follow(mapToItem(null, mouse.x, mouse.y));
            root.move.moveHere();
        }
    }
    Rectangle {
        id: line
        x: root.move.indent * Theme.gapLarge
        width: root.width - x
        height: 2
        color: Theme.accent

        Rectangle {
            anchors.right: parent.right
            y: line.y + height > root.height ? -height : 0
            width: Math.min(label.implicitWidth, line.width * 0.7)
            height: label.implicitHeight
            radius: Theme.gapTiny
            color: Theme.accent

            Caption {
                id: label
                width: parent.width
                padding: Theme.gapTiny
                text: root.move.name
                color: Theme.accentText
            }
        }
    }
}
