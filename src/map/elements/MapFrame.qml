import QtQuick
import Velanto.Ui

// A titled rectangle around a part of the map.
MapAnchor {
    id: root

    Rectangle {
        width: root.place.width / root.canvasScale
        height: root.place.height / root.canvasScale
        radius: Theme.radius
        color: "transparent"
        border.width: 3
        border.color: root.tint

        BodyText {
            anchors.bottom: parent.top
            anchors.bottomMargin: Theme.gapTiny
            text: root.title
            color: root.tint
            font.pixelSize: 22
            font.weight: Font.DemiBold
        }
    }
}
