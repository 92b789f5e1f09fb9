import QtQuick
import Velanto.Map
import Velanto.Ui

// The editor's map with its name labels, selection box, compass, zoom buttons and attribution.
EditorMapView {
    id: root

    // What lies along the bottom edge, for the controls that stand beside it.
    readonly property Item diagnostics: readout

    objectName: "map"

    Repeater {
        model: root.names.labels

        MarkerNameView {
        }
    }

    Rectangle {
        readonly property color lineColor: Qt.rgba(0.8, 0.8, 0.95, 1)

        objectName: "selectionBox"
        visible: root.selectionBox.selecting
        x: root.selectionBox.area.x
        y: root.selectionBox.area.y
        width: root.selectionBox.area.width
        height: root.selectionBox.area.height
        color: Qt.alpha(lineColor, 0.25)
        border.width: 2
        border.color: lineColor
    }

    MapNavigation {
        anchors.right: parent.right
        anchors.bottom: attribution.top
        anchors.rightMargin: Theme.gap
        anchors.bottomMargin: Theme.gapLarge
        compass: root.compass
        zoomButtons: root.zoomButtons
    }

    // Below the place search and the base-map choice, between the toolbox and the marker panels.
    BaseMapNotice {
        anchors.top: parent.top
        anchors.topMargin: Theme.gap + Theme.controlHeight + Theme.gapSmall
        anchors.horizontalCenter: parent.horizontalCenter
        // The toolbox takes a bar's width and a gap on the left.
        widest: parent.width - 2 * (Theme.barHeight + Theme.gap)
        map: root
    }

    CopyrightWindow {
        id: attribution
        map: root
    }

    ZoomTestWindow {
        id: readout

        anchors.right: attribution.left
        anchors.rightMargin: Theme.gap
        map: root

        MarkerNameCountTests {
            nameDrawer: root.names
        }
    }
}
