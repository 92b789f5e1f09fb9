import QtQuick
import Velanto.Home
import Velanto.Ui

// The home screen. In the mobile edition its parts are larger, and a row plays instead of opening the editor.
Rectangle {
    id: root

    color: Theme.background

    PresentListController {
        id: controller
    }
    PresentationDragHandler {
        id: dragHandler
        dropZone: zone
    }
    PresentList {
        id: list
        anchors.fill: parent
        anchors.topMargin: bar.height
        home: controller
        dragging: dragHandler
    }
    HomeBar {
        id: bar
        width: parent.width
        home: controller
    }
    CanvasGroupDragHelper {
        id: zone
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height + Theme.gap
        width: list.pageWidth + 3 * Theme.gapHuge
        height: 200
        dragging: dragHandler
    }
    DraggedRow {
        dragging: dragHandler
        rowWidth: list.pageWidth
    }
    ShareDialog {
        share: controller.shareWindow
        hasTeam: controller.hasTeam
    }
}
