import QtQuick
import Velanto.Map
import Velanto.Ui

// One button for each of the eight headings, around the name of the chosen one.
Panel {
    id: root

    required property CompassController compass
    readonly property real reach: 66

    width: 2 * (reach + Theme.gapTiny) + Theme.controlHeight
    height: width
    radius: width / 2

    Caption {
        objectName: "directionText"
        anchors.centerIn: parent
        text: root.compass.directionText
        color: Theme.text
        font.weight: Font.DemiBold
    }

    Repeater {
        model: [0, 45, 90, 135, 180, -135, -90, -45]

        IconButton {
            id: button

            required property int modelData
            readonly property real angle: modelData * Math.PI / 180

            x: Math.round((root.width - width) / 2 + root.reach * Math.sin(angle))
            y: Math.round((root.height - height) / 2 - root.reach * Math.cos(angle))
            text: root.compass.directionName(modelData)
            highlighted: root.compass.heading === modelData
            onClicked: root.compass.rotateCameraToAngle(modelData)

            background: ControlSurface {
                control: button
                color: button.color
                radius: width / 2
            }
            contentItem: Icon {
                name: "arrow_upward"
                color: button.icon.color
                rotation: button.modelData
            }
        }
    }
}
