import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Velanto.Ui

// One command of an AppMenu. A hidden one takes no room.
T.MenuItem {
    id: root

    // Shown while the pointer rests on the item.
    property string help

    implicitHeight: Theme.controlHeight
    height: visible ? implicitHeight : 0
    horizontalPadding: Theme.gapSmall
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: text

    YardimMesaji {
        mesaj: root.help
        hovered: root.hovered && root.enabled && root.visible && !root.down
    }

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
