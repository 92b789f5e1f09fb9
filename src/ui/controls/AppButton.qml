import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A button with a caption and an optional `icon.name`. A screen has one `accent` button.
ButtonBase {
    id: root

    property bool accent: false
    property bool flat: false
    property color color: accent || checked ? Theme.accent : flat ? "transparent" : Theme.raised
    property color hoverColor: Theme.hoverTint
    property color textColor: accent || checked ? Theme.accentText : Theme.text

    leftPadding: icon.name ? Theme.gap : Theme.gapLarge
    rightPadding: text ? Theme.gapLarge : leftPadding
    font: Theme.strongFont

    background: ControlSurface {
        control: root
        color: root.color
        hoverColor: root.hoverColor
    }
    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: root.spacing

            Icon {
                visible: name !== ""
                name: root.icon.name
                color: root.icon.color.a > 0 ? root.icon.color : root.textColor
            }
            MarkupText {
                Layout.fillWidth: true
                visible: text !== ""
                markup: root.text
                font: root.font
                color: root.textColor
            }
        }
    }
}
