import QtQuick
import Velanto.Editor
import Velanto.Ui

// The pin creation panel.
Panel {
    id: root

    required property PinCreationHelperView item

    objectName: "pinPanel"
    implicitWidth: 260
    implicitHeight: fields.implicitHeight + 2 * Theme.gap
    Component.onCompleted: item.frame = root

    ElementColumn {
        id: fields

        x: Theme.gap
        y: Theme.gap
        width: root.width - 2 * x
        container: root.item
    }
}
