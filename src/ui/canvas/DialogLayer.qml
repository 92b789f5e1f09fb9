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
    }
}
