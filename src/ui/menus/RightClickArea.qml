import QtQuick
import Velanto.Ui

// Reports a right click, or a finger held on its parent, at a window position. It takes no input away.
Item {
    id: root

    readonly property real holdSeconds: 0.15
    // Negative while no finger is being held still.
    property real heldSeconds: -1

    signal leftClicked
    signal rightClicked(point position)

    anchors.fill: parent

    PointHandler {
        acceptedButtons: Qt.RightButton
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onActiveChanged: {
            if (active)
                root.rightClicked(point.scenePosition);
        }
    }
    PointHandler {
        id: press

        property bool still: false

        acceptedButtons: Qt.LeftButton
        onPointChanged: {
            const moved = Math.hypot(point.scenePosition.x - point.scenePressPosition.x, point.scenePosition.y - point.scenePressPosition.y);
            if (active && moved > Qt.styleHints.startDragDistance)
                still = false;
        }
        onActiveChanged: {
            root.heldSeconds = active && point.device?.type === PointerDevice.TouchScreen ? 0 : -1;
            if (!active && still)
                root.leftClicked();
            still = active;
        }
    }
    FrameTicker {
        enabled: press.still && root.heldSeconds >= 0
        onTicked: seconds => {
            root.heldSeconds += seconds;
            if (root.heldSeconds < root.holdSeconds)
                return;
            root.heldSeconds = -1;
            root.rightClicked(press.point.scenePosition);
        }
    }
}
