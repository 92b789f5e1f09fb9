import QtQuick
import Velanto.Ui

// A marquee: a title that is centred while it fits, and otherwise scrolls round with a pause on each lap.
Item {
    id: root

    property string text
    property alias font: label.font
    property alias color: label.color
    property int spaceBetweenText: 7
    property real pixelsPerSecond: 20
    property real pauseSeconds: 2.4
    readonly property bool moving: single.advanceWidth > width
    readonly property real lapPixels: label.implicitWidth - single.advanceWidth
    property real lapSeconds: 0

    implicitWidth: Math.ceil(single.advanceWidth)
    implicitHeight: label.implicitHeight
    clip: moving
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    onTextChanged: lapSeconds = 0

    TextMetrics {
        id: single
        font: label.font
        text: root.text
    }
    BodyText {
        id: label
        x: root.moving ? -Math.min(root.lapSeconds * root.pixelsPerSecond, root.lapPixels) : Math.round((root.width - width) / 2)
        height: root.height
        text: root.moving ? root.text + " ".repeat(root.spaceBetweenText) + root.text : root.text
        elide: Text.ElideNone
        Accessible.ignored: true
    }
    FrameTicker {
        enabled: root.moving
        onTicked: seconds => root.lapSeconds = (root.lapSeconds + seconds) % (root.lapPixels / root.pixelsPerSecond + root.pauseSeconds)
    }
}
