import QtQuick
import QtQuick.Templates as T
import Velanto.Ui

// A container that scrolls sideways.
Flickable {
    id: root

    required property InspectContainer item

    implicitHeight: row.implicitHeight + Theme.gap
    contentWidth: row.implicitWidth
    clip: true
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.horizontal: AppScrollBar {
    }

    Row {
        id: row
        spacing: root.item.spacing
        padding: root.item.padding

        Repeater {
            model: root.item.rows

            ElementView {
            }
        }
    }
}
