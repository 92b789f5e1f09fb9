import QtQuick
import Velanto.Core
import Velanto.Media

// Carries one element's view through its switch animations. A click that the view does not take is `clicked`.
MouseArea {
    id: root

    required property MediaElement item
    required property size screenSize

    x: item.shiftX * screenSize.width
    y: -item.shiftY * screenSize.height
    scale: item.zoom
    enabled: !item.leaving
    transform: Rotation {
        origin.x: root.width / 2
        origin.y: root.height / 2
        axis: Qt.vector3d(0, 1, 0)
        angle: root.item.turn
    }
    Accessible.role: Accessible.Button
    Accessible.name: Str.fullScreen

    Loader {
        anchors.fill: parent
        enabled: root.enabled
        Component.onCompleted: setSource(root.item.viewName + ".qml", {
                "element": root.item
            })
    }
}
