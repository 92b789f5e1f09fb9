import QtQuick
import Velanto.Ui

// A container that scrolls up and down.
ScrollColumn {
    id: root

    required property InspectContainer item

    implicitHeight: Math.min(contentHeight, 440)
    padding: item.padding

    ElementColumn {
        container: root.item
    }
}
