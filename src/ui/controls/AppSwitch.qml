import QtQuick
import Velanto.Ui

// A caption with an on/off switch at the right end.
ButtonBase {
    id: root

    checkable: true
    rightPadding: indicator.width + (text ? Theme.gap : 0)
    Accessible.role: Accessible.CheckBox

    contentItem: MarkupText {
        markup: root.text
        font: root.font
        wrapMode: Text.Wrap
    }
    indicator: ControlSurface {
        control: root
        x: root.width - width
        y: (root.height - height) / 2
        width: 40
        height: 24
        radius: height / 2
        color: root.checked ? Theme.accent : Theme.border

        Rectangle {
            x: root.checked ? parent.width - width - y : y
            y: 3
            width: parent.height - 2 * y
            height: width
            radius: width / 2
            color: root.checked ? Theme.accentText : Theme.icon

            Behavior on x  {
                NumberAnimation {
                    duration: Theme.quickMs
                }
            }
        }
    }
}
