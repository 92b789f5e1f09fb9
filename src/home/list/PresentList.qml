import QtQuick
import Velanto.Core
import Velanto.Home
import Velanto.Ui

// The page of the home screen: one list, so that it scrolls as a whole and recycles its rows.
AppListView {
    id: root

    required property PresentListController home
    required property PresentationDragHandler dragging
    readonly property real pageWidth: Math.min(width - 4 * Theme.gapHuge, BuildInfo.isMobile ? 1600 : 1200)
    readonly property real pageX: Math.round((width - pageWidth) / 2)

    spacing: Theme.gap
    model: home.rows

    header: Item {
        width: root.width
        height: heading.implicitHeight
        // A header that grows pushes its top out of view.
        onHeightChanged: Qt.callLater(root.positionViewAtBeginning)

        PresentListHeader {
            id: heading
            x: root.pageX
            width: root.pageWidth
            home: root.home
        }
    }
    delegate: Column {
        id: entry

        required property int index
        required property PresentBox item

        leftPadding: root.pageX

        Loader {
            width: root.pageWidth
            active: entry.index === root.home.localCount
            visible: active
            sourceComponent: gap
        }
        PresentRow {
            width: root.pageWidth
            box: entry.item
            dragging: root.dragging
        }
    }
    footer: Column {
        leftPadding: root.pageX
        topPadding: root.spacing
        bottomPadding: Theme.gapHuge

        Loader {
            width: root.pageWidth
            active: root.home.rows.count === root.home.localCount
            visible: active
            sourceComponent: gap
        }
    }

    Component {
        id: gap

        PresentListGap {
            home: root.home
        }
    }
    Connections {
        target: root.home

        function onRowAdded(index) {
            root.forceLayout();
            root.positionViewAtIndex(index, ListView.Contain);
        }
    }
}
