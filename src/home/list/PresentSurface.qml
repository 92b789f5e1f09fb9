import QtQuick
import Velanto.Home
import Velanto.Ui

// The clickable ground of a presentation's row or card.
ButtonBase {
    id: root

    required property PresentBox box
    readonly property color dataSourceColor: Qt.rgba(0, hovered ? 0.4 : 0.3, hovered ? 0.4 : 0.3, 1)

    objectName: "presentation:" + box.name
    leftPadding: Theme.gapLarge + Theme.gapTiny
    rightPadding: Theme.gapLarge
    verticalPadding: Theme.gapLarge
    onClicked: box.onClicked_EditPresentation()
    Accessible.name: box.name

    background: ControlSurface {
        control: root
        radius: Theme.panelRadius
        color: root.box.dataSource ? root.dataSourceColor : Theme.panel
        hoverColor: root.box.dataSource ? "transparent" : Qt.alpha(Theme.hoverTint, 0.04)
        border.color: Theme.border
    }

    // Above the row and its content, which would take the right button's press as a click.
    MouseArea {
        parent: root
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.RightButton
        // Where the click was: the pointer's place of the frame before may lie elsewhere.
        onClicked: mouse => root.box.showContextMenu(mapToItem(null, mouse.x, mouse.y))
    }
}
