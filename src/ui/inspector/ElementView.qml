import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// One element in its container's layout.
Item {
    id: root

    required property InspectElement item
    readonly property real zoom: item.magnification
    readonly property bool hasWidth: item.preferredWidth >= 0

    visible: item.active
    implicitWidth: hasWidth ? item.preferredWidth : view.implicitWidth * zoom
    implicitHeight: (item.preferredHeight >= 0 ? item.preferredHeight : view.implicitHeight) * zoom
    Layout.fillWidth: !hasWidth
    Layout.minimumWidth: item.minimumWidth

    VisualView {
        id: view
        width: root.width / root.zoom
        height: root.height / root.zoom
        scale: root.zoom
        transformOrigin: Item.TopLeft
        visual: root.item
    }
}
