import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Velanto.Ui

// One command of an AppMenu. A hidden one takes no room.
T.MenuItem {
    id: root

    implicitHeight: Theme.controlHeight
    height: visible ? implicitHeight : 0
    horizontalPadding: Theme.gapSmall
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: text

    background: ControlSurface {
        control: root
        color: root.highlighted && !root.hovered ? Theme.hoverTint : "transparent"
    }
    contentItem: RowLayout {
        spacing: Theme.gapSmall

        Icon {
            visible: name !== ""
            name: root.icon.name
        }
        BodyText {
            Layout.fillWidth: true
            text: root.text
        }
        Icon {
            visible: root.checked || root.subMenu !== null
            name: root.checked ? "check" : "chevron_right"
        }
    }
}
