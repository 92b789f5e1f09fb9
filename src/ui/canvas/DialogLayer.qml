import QtQuick

// Everything that lies above the screens: windows, boxes, menus, progress, toasts and hover help.
Item {
    id: root

    component Layer: Repeater {
        VisualView {
            required property Visual item

            width: parent?.width ?? 0
            height: parent?.height ?? 0
            visual: item
        }
    }

    anchors.fill: parent

    Layer {
        model: GeneralCanvas.stack
    }
    Layer {
        model: GeneralCanvas.floating
    }
    HoverHelpBox {
    }
}
