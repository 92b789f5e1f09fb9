import QtQuick
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// The zoom tool's two buttons.
Column {
    id: root

    required property ZoomToolView item

    ToolboxButton {
        item: root.item
    }
    IconButton {
        icon.name: "remove"
        text: Str.pick("Uzaklaştır", "Zoom out")
        onClicked: root.item.zoomOut()
    }
}
