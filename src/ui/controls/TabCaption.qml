import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// One tab, underlined while it is the current one.
ButtonBase {
    id: root

    property bool current: false

    horizontalPadding: Theme.gap
    font: current ? Theme.strongFont : Theme.bodyFont
    Accessible.role: Accessible.PageTab

    background: ControlSurface {
        control: root

        Rectangle {
            anchors.bottom: parent.bottom
            x: root.leftPadding
            width: root.availableWidth
            height: 2
            visible: root.current
            color: Theme.accent
        }
    }
    contentItem: RowLayout {
        spacing: root.spacing

        Icon {
            visible: name !== ""
            name: root.icon.name
        }
        BodyText {
            Layout.fillWidth: true
            text: root.text
            font: root.font
            color: root.current ? Theme.text : Theme.dimText
        }
    }
}
