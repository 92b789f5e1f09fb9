import QtQuick
import QtQuick.Templates as T
import Velanto.Ui

// A clipped list with a scroll bar. Only the rows in view exist.
ListView {
    id: root

    clip: true
    spacing: 2
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: AppScrollBar {
    }

    // A removed row's delegate must go now, before the object it reads is deleted. The view learns of the
    // removal only after `rowsRemoved` has been handled here, so the layout waits for the new count.
    Connections {
        property bool rowIsGone: false

        target: root.model instanceof ObjectListModel ? root.model : null

        function onRowsRemoved() {
            rowIsGone = true;
        }

        function onCountChanged() {
            if (rowIsGone)
                root.forceLayout();
            rowIsGone = false;
        }
    }
}
