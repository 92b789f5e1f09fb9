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
        x: list.pageX
        y: bar.height + Theme.gapHuge
        width: list.pageWidth
        height: 180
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
