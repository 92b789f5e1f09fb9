import QtQuick
import Velanto.Ui

// The help text beside the mouse, on the side that faces the middle of the window.
Rectangle {
    readonly property point mouse: FareMetni.position

    x: Math.round(mouse.x < parent.width / 2 ? mouse.x + Theme.gapLarge : mouse.x - width - Theme.gapSmall)
    y: Math.round(mouse.y < parent.height / 2 ? mouse.y + Theme.gapLarge : mouse.y - height - Theme.gapSmall)
    width: label.width
    height: label.height
    visible: FareMetni.text !== ""
    radius: 6
    color: Theme.raised
    border.color: Qt.lighter(Theme.border, 1.3)

    Caption {
        id: label
        width: Math.min(implicitWidth, 360)
        padding: Theme.gapSmall
        text: FareMetni.text
        color: Theme.text
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
}
