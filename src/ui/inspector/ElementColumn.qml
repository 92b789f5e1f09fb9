import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// The elements of a container, from top to bottom.
ColumnLayout {
    id: root

    required property InspectContainer container

    spacing: container.spacing

    Repeater {
        model: root.container.rows

        ElementView {
        }
    }
}
