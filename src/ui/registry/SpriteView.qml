import QtQuick
import Velanto.Ui

// Draws a C++ `Sprite` in a colour.
Item {
    id: root

    property var sprite
    property color color: "white"
    property bool preserveAspect: true
    readonly property bool empty: sprite?.empty ?? true
    readonly property string glyph: preserveAspect ? sprite?.glyph ?? "" : ""
    // A power of two, so that resizing seldom paints the picture again.
    readonly property int pixels: 2 ** Math.min(10, Math.ceil(Math.log2(2 * Math.max(width, height, 16))))

    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize

    Icon {
        anchors.fill: parent
        name: root.glyph
        size: Math.min(root.width, root.height)
        color: root.color
    }
    Loader {
        anchors.fill: parent
        active: !root.empty && root.glyph === ""
        sourceComponent: ImageView {
            tint: root.color
            fillMode: root.preserveAspect ? ImageView.Fit : ImageView.Stretch

            Binding on image  {
                when: !root.empty
                value: root.sprite?.render(root.pixels)
                restoreMode: Binding.RestoreNone
            }
        }
    }
}
