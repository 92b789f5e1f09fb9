import QtQuick
import Velanto.Ui

// Everything that lies above the screens: windows, boxes, menus, progress, toasts and hover help.
Item {
    id: root

    anchors.fill: parent

    Component {
        id: wholeWindowView

        VisualView {
            required property Visual item

            width: root.width
            height: root.height
            visual: item
        }
    }
    Repeater {
        model: GeneralCanvas.stack
        delegate: wholeWindowView
    }
    Repeater {
        model: GeneralCanvas.floating
        delegate: wholeWindowView
    }
    HoverHelpBox {
        // Menus lie in the window's overlay, above this layer, and their items have help too.
        readonly property int overlayZ: 1000001

        parent: root.Window.contentItem || root
        z: overlayZ + 1
    }
}
