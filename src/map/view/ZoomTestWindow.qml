import QtQuick
import Velanto.Map
import Velanto.Ui

// For developers: the zoom level of a map, and the camera's distance when it was chosen.
Column {
    id: root

    required property MapView map

    Caption {
        text: "Zoom: " + root.map.zoomLevel
    }
    Caption {
        text: "Distance: " + Number(root.map.zoomDistance.toPrecision(7))
    }
}
