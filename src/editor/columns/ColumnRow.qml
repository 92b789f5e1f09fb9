import QtQuick
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// A row of either column. Dragging it moves it; a right click, a finger held on it, or its last button opens
// its menu.
ListRow {
    id: root

    required property var model
    readonly property alias showsMenuButton: menuButton.visible

    width: ListView.view ? ListView.view.width : 0
    rightPadding: menuButton.visible ? menuButton.width + Theme.gapTiny : Theme.gapSmall
    text: model.name
    help: hovered && implicitWidth > width ? text : ""
    opacity: model.moved ? Theme.disabledOpacity : 1
    ListView.onPooled: visible = false
    ListView.onReused: visible = true
    onClicked: model.box.click()

    // Above the row, which takes every button once it has a handler.
    MouseArea {
        parent: root
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: root.model.box.showMenu()
    }
    // A touch screen has no right button: a finger held on the row opens the menu, after as short a hold as
    // elsewhere (RightClickArea), not after the platform's long press.
    TapHandler {
        parent: root
        acceptedDevices: PointerDevice.TouchScreen
        longPressThreshold: 0.15
        onLongPressed: root.model.box.showMenu()
    }
    DragHandler {
        parent: root
        target: null
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        dragThreshold: 8
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onActiveChanged: {
            if (active)
                root.model.box.beginDrag();
        }
    }
    IconButton {
        id: menuButton
        parent: root
        x: root.width - width - Theme.gapTiny
        y: (root.height - height) / 2
        width: 24
        height: 28
        visible: root.hovered || root.activeFocus || activeFocus
        icon.name: "more_vert"
        iconSize: 16
        text: Str.pick("Komutlar", "Commands")
        onClicked: root.model.box.showMenu()
    }
}
