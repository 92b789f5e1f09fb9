import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Home
import Velanto.Ui

// One row of the list. A team-mate's can be dragged to the drop zone.
PresentSurface {
    id: root

    required property PresentationDragHandler dragging

    implicitHeight: box.dataSource ? 85 : BuildInfo.isMobile ? 88 : 68
    verticalPadding: 0
    opacity: dragging.box === box ? 0.5 : 1

    contentItem: RowLayout {
        spacing: Theme.gapLarge

        Icon {
            name: root.box.dataSource ? "storage" : root.box.draggable ? "drag_indicator" : root.box.own && root.box.editable ? "map" : "play_circle_filled"
            size: BuildInfo.isMobile ? 40 : Theme.iconSize
            color: BuildInfo.isMobile ? Theme.accent : Theme.icon

            HoverHelp {
                text: root.box.draggable ? Str.pick("Kendi listenize kopyalamak için sürükleyin", "Drag to copy it to your own list") : ""
            }
        }
        PresentCaption {
            box: root.box
        }
        PresentButtons {
            Layout.fillWidth: false
            box: root.box
        }
    }

    DragHandler {
        enabled: root.box.draggable
        target: null
        cursorShape: Qt.ClosedHandCursor
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onCentroidChanged: {
            if (active)
                root.dragging.move(root.box, centroid.scenePosition);
        }
        onActiveChanged: {
            if (active)
                root.dragging.move(root.box, centroid.scenePosition);
            else
                root.dragging.drop();
        }
        onCanceled: root.dragging.cancel()
    }
}
