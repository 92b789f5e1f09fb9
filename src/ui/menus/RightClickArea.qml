import QtQuick
import Velanto.Ui

// Reports a right click, or a finger held on its parent, at a window position. It takes no input away.
Item {
    id: root

    signal leftClicked
    signal rightClicked(point position)

    anchors.fill: parent

    TapHandler {
        acceptedButtons: Qt.RightButton
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onPressedChanged: {
            if (pressed)
                root.rightClicked(point.scenePosition);
        }
    }
    TapHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onTapped: root.leftClicked()
    }
    TapHandler {
        acceptedDevices: PointerDevice.TouchScreen
        longPressThreshold: 0.15
        onLongPressed: root.rightClicked(point.scenePosition)
        onTapped: root.leftClicked()
    }
}
