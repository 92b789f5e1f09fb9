import QtQuick
import Velanto.Editor
import Velanto.Geodata
import Velanto.Map
import Velanto.Ui

// The editor's map and the controls that float over it.
Item {
    id: root

    required property MapModules modules

    clip: true

    EditorMap {
        id: map

        anchors.fill: parent
    }
    ToolboxBar {
        id: tools

        x: Theme.gap
        y: Theme.gap
        toolbox: root.modules.toolbox
    }
    MarkerSizeBar {
        x: Theme.gap
        anchors.top: tools.bottom
        anchors.topMargin: Theme.gapSmall
        visible: tools.visible
        mapModule: root.modules.mapModule
    }
    CameraBar {
        // On a narrow map it stands above the attribution, and above a developer's map readout that reaches it.
        readonly property bool crowded: root.width < 2 * width
        readonly property Item readout: map.diagnostics
        readonly property bool besideReadout: readout.visible && x + width + Theme.gap > readout.x

        x: Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.max(crowded ? Theme.controlHeight : Theme.gap, besideReadout ? readout.height + Theme.gap : 0)
        cameras: root.modules.cameras
        references: root.modules.references
    }
    PlaceSearch {
        x: tools.visible ? tools.x + tools.width + Theme.gap : Theme.gap
        y: Theme.gap
        width: Math.min(300, root.width - x - baseMaps.buttonWidth - 2 * Theme.gap)
    }
    VisualView {
        readonly property PinCreationHelper helper: root.modules.pinHelper
        readonly property real below: helper.markerPosition.y + helper.distance
        readonly property real above: helper.markerPosition.y - helper.distance - height

        x: Math.round(Math.max(Theme.gap, Math.min(helper.markerPosition.x - width / 2, root.width - width - Theme.gap)))
        y: Math.round(below + height <= root.height || above < 0 ? Math.max(0, Math.min(below, root.height - height)) : above)
        visual: helper.view
    }
    BaseMapChooser {
        id: baseMaps

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: Theme.gap
        maximumHeight: root.height - 2 * y
        manager: root.modules.baseMaps
    }
}
