import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// The open scene's properties, its media and what is selected on the map. The markers stay below the first
// and the last, because a click on one of them changes the tab.
Panel {
    id: root

    enum Tab {
        Scene,
        Medias,
        Selection
    }

    required property EditorModules editor
    readonly property bool hasSelection: editor.map.inspector.shown
    property int tab: SidePanel.Scene
    property int tabBeforeSelection: SidePanel.Scene

    implicitWidth: 332
    docked: true
    onHasSelectionChanged: {
        if (hasSelection) {
            tabBeforeSelection = tab;
            tab = SidePanel.Selection;
        } else if (tab === SidePanel.Selection) {
            tab = tabBeforeSelection;
        }
    }

    InspectWindowTargetLocation {
        x: -Theme.gap
        y: Theme.barHeight
        targetName: "DataSourcesWindow"
    }
    Tabs {
        id: tabs
        width: parent.width
        model: [Str.pick("Sahne", "Scene"), root.editor.gallery.mediaToggleText, Str.pick("Seçim", "Selection")]
        currentIndex: root.tab
        onActivated: index => root.tab = index
    }
    Item {
        id: page

        readonly property real room: root.height - tabs.height
        readonly property real share: Math.min(560, Math.round(room * 0.62))
        // The selection grows over the markers, as far as it needs and they can spare, so that its last
        // field is not cut off.
        readonly property real markersLeast: 150
        readonly property real wanted: selection.visible ? selection.contentHeight : share

        anchors.top: tabs.bottom
        width: parent.width
        height: Math.max(share, Math.min(wanted, room - markersLeast))

        ScrollColumn {
            anchors.fill: parent
            visible: root.tab === SidePanel.Scene
            padding: Theme.gapLarge

            VisualView {
                Layout.fillWidth: true
                visual: root.editor.sceneProperties
            }
        }
        SelectionPanel {
            id: selection
            anchors.fill: parent
            visible: root.tab === SidePanel.Selection
            modules: root.editor.map
        }
    }
    Item {
        anchors.top: page.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !medias.visible

        Divider {
            width: parent.width
            visible: root.editor.map.markerPanel.shown
        }
        MarkerPanel {
            anchors.fill: parent
            modules: root.editor.map
        }
    }
    GalleryPanel {
        id: medias
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.tab === SidePanel.Medias
        gallery: root.editor.gallery
    }
}
