import QtQuick
import Velanto.Ui

// A box to tick, with its caption.
ButtonBase {
    id: root

    property bool round: false

    checkable: true
    leftPadding: indicator.width + (text ? spacing : 0)
    Accessible.role: round ? Accessible.RadioButton : Accessible.CheckBox

    contentItem: BodyText {
        text: root.text
        font: root.font
    }
    indicator: ControlSurface {
        control: root
        y: (root.height - height) / 2
        width: 20
        height: 20
        radius: root.round ? width / 2 : 5
        color: root.checked ? Theme.accent : Theme.background
        border.color: root.checked ? Theme.accent : Qt.lighter(Theme.border, 1.5)

        Icon {
            anchors.centerIn: parent
            visible: root.checked
            name: root.round ? "circle" : "check"
            size: root.round ? 10 : 16
            color: Theme.accentText
        }
    }
}
