import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// The commands and the properties of the selected markers.
ScrollColumn {
    id: root

    required property MapModules modules

    objectName: "selectionPanel"
    padding: Theme.gapLarge

    VisualView {
        Layout.fillWidth: true
        visible: root.modules.inspector.shown
        visual: root.modules.selectionButtons
    }
    VisualView {
        Layout.fillWidth: true
        visible: root.modules.inspector.shown
        visual: root.modules.inspector.content
    }
    EmptyState {
        Layout.fillWidth: true
        visible: !root.modules.inspector.shown
        iconName: "near_me"
        text: Str.pick("Haritada ya da listede bir göstergeye tıklayın.", "Click a marker on the map or in the list.")
    }
}
