import QtQuick
import Velanto.Ui

// What the audience sees is laid out on 1920 x 1080 and scaled as a whole to fit this item.
Item {
    id: root

    default property alias content: canvas.data
    // Lets the canvas grow along one side to cover the item, so that its edges are the item's edges.
    property bool expand: false
    readonly property size referenceSize: Qt.size(1920, 1080)
    readonly property real scaleFactor: Math.max(0.001, Math.min(width / referenceSize.width, height / referenceSize.height))
    readonly property alias canvas: canvas

    Item {
        id: canvas
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        width: root.expand ? root.width / root.scaleFactor : root.referenceSize.width
        height: root.expand ? root.height / root.scaleFactor : root.referenceSize.height
        scale: root.scaleFactor
    }
}
