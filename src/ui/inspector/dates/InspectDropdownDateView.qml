import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// The lists for day, month and year inside an outline that turns red for an impossible date.
Rectangle {
    id: root

    required property InspectDropdownDatePicker item

    implicitWidth: 300
    implicitHeight: Theme.controlHeight + 2 * lists.anchors.margins
    radius: Theme.radius + lists.anchors.margins
    color: item.impossible ? Qt.rgba(1, 0, 0, 0.7) : Qt.rgba(0, 0, 0, 0.5)

    Behavior on color  {
        ColorAnimation {
            duration: 300
        }
    }

    RowLayout {
        id: lists
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2

        Repeater {
            model: root.item.lists

            BoundDropDown {
                required property int index
                required property var modelData
                readonly property int part: index

                Layout.fillWidth: true
                model: modelData
                value: root.item.chosen[part]
                enabled: root.item.interactable
                Accessible.name: modelData[0]
                onActivated: option => root.item.choose(part, option)
            }
        }
    }
}
