import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A container that puts its elements side by side: columns hang from the top, fields share a bottom line.
Rectangle {
    id: root

    required property InspectContainer item

    implicitHeight: row.implicitHeight + 2 * item.padding
    radius: Theme.radius
    color: item.background

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: root.item.padding
        spacing: root.item.spacing

        Repeater {
            model: root.item.rows

            ElementView {
                Layout.preferredWidth: hasWidth ? implicitWidth : 1
                Layout.minimumHeight: Theme.controlHeight
                Layout.alignment: item instanceof InspectContainer ? Qt.AlignTop : Qt.AlignBottom
            }
        }
    }
}
