import QtQuick
import QtQuick.Templates as T
import Velanto.Ui

// A thin scroll bar, shown while there is something to scroll.
T.ScrollBar {
    id: root

    implicitWidth: implicitContentWidth + 2 * padding
    implicitHeight: implicitContentHeight + 2 * padding
    padding: 2
    minimumSize: 0.08
    hoverEnabled: true
    visible: policy !== T.ScrollBar.AlwaysOff && size > 0 && size < 0.999

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: Theme.icon
        opacity: root.pressed ? 0.7 : root.hovered || root.active ? 0.5 : 0.25
    }
}
