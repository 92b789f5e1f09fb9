import QtQuick
import Velanto.Editor
import Velanto.Media
import Velanto.Ui

// The editor: groups and scenes on the left, the map in the middle, the open scene on the right.
Item {
    id: root

    readonly property int columnWidth: Math.min(260, Math.max(200, Math.round(width / 8)))

    // The Tab key must not reach the controls that the card editor hides.
    enabled: !editorModules.gallery.editingCard

    EditorModules {
        id: editorModules
    }

    MapArea {
        objectName: "mapArea"
        anchors.left: sceneColumn.right
        anchors.right: sidePanel.left
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        modules: editorModules.map
    }
    GroupColumn {
        id: groupColumn
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: root.columnWidth
        groups: editorModules.groups
        search: editorModules.search.groupSearch
    }
    SceneColumn {
        id: sceneColumn
        anchors.left: groupColumn.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: root.columnWidth
        scenes: editorModules.scenes
        search: editorModules.search.sceneSearch
        onDroppedOutside: position => scenes.placeholder.dropOnGroupRow(groupColumn.rowAt(position))
    }
    SidePanel {
        id: sidePanel
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        editor: editorModules
    }
    EditorBar {
        id: bar
        width: parent.width
        editor: editorModules
    }
    ChartWindow {
        anchors.fill: parent
        editor: editorModules.gallery.chartEditor
    }
}
