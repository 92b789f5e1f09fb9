import QtQuick
import Velanto.Core
import Velanto.Map
import Velanto.Ui

// The compass and the zoom buttons. The compass opens a rose of the eight headings.
Panel {
    id: root

    required property CompassController compass
    required property ZoomButonlari zoomButtons

    width: buttons.width + 2 * Theme.gapTiny
    height: buttons.height + 2 * Theme.gapTiny

    Column {
        id: buttons
        anchors.centerIn: parent

        IconButton {
            id: compassButton
            text: Str.pick("Pusula", "Compass")
            help: root.compass.directionText
            highlighted: rose.visible
            onClicked: rose.visible = !rose.visible

            contentItem: Icon {
                name: "navigation"
                color: compassButton.icon.color
                rotation: root.compass.needleAngle
            }
        }
        IconButton {
            icon.name: "add"
            text: Str.pick("Yakınlaştır", "Zoom in")
            onClicked: root.zoomButtons.tiklandi_yakinlas()
        }
        IconButton {
            icon.name: "remove"
            text: Str.pick("Uzaklaştır", "Zoom out")
            onClicked: root.zoomButtons.tiklandi_uzaklas()
        }
    }

    CompassRose {
        id: rose
        anchors.right: parent.left
        anchors.bottom: parent.bottom
        anchors.rightMargin: Theme.gapSmall
        visible: false
        compass: root.compass
    }
}
