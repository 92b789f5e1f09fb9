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

    // A removed row's delegate must go now, before the object it reads is deleted.
    Connections {
        target: root.model instanceof ObjectListModel ? root.model : null

        function onRowsRemoved() {
            root.forceLayout();
        }
    }
}
