import QtQuick
import Velanto.Ui

// A container that stacks its elements.
Rectangle {
    id: root

    required property InspectContainer item

    implicitWidth: column.implicitWidth + 2 * item.padding
    implicitHeight: item.rows.count > 0 ? column.implicitHeight + 2 * item.padding : 0
    radius: Theme.radius
    color: item.background

    ElementColumn {
        id: column
        x: root.item.padding
        y: root.item.padding
        width: root.width - 2 * x
        container: root.item
    }
}
