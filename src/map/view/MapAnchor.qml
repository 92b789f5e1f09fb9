import QtQuick

// The point of the map that a row of an OverlayModel belongs to. Children are laid out around (0, 0).
Item {
    required property int index
    required property rect place
    required property real zoom
    required property real fade
    required property real age
    required property string title
    required property color tint
    property real canvasScale: 1

    x: place.x
    y: place.y
    scale: zoom * canvasScale
    opacity: fade
}
