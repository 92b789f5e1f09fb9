import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// One row of a list: icon, text, and a count or buttons (its children) at the right end.
ButtonBase {
    id: root

    default property alias trailing: trailingRow.data
    // A long text wraps onto at most this many lines, the last one elided.
    property int textLines: 1
    property string subtitle
    // A long subtitle wraps onto at most this many lines, the last one elided.
    property int subtitleLines: 1
    property string detail
    property int indent: 0
    property bool highlighted: false
    property bool dimmed: false

    signal rightClicked

    leftPadding: Theme.gapSmall + indent * Theme.gapLarge
    rightPadding: Theme.gapSmall
    verticalPadding: subtitle ? Theme.gapSmall : 0
    font: highlighted ? Theme.strongFont : Theme.bodyFont
    icon.color: Theme.dimText
    Accessible.role: Accessible.ListItem

    background: ControlSurface {
        control: root
        color: root.highlighted ? Theme.selected : "transparent"

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: root.rightClicked()
        }
    }
    contentItem: RowLayout {
        spacing: root.spacing
        opacity: root.dimmed ? Theme.disabledOpacity : 1

        Icon {
            visible: name !== ""
            name: root.icon.name
            color: root.icon.color
        }
        ColumnLayout {
            spacing: 2

            BodyText {
                Layout.fillWidth: true
                text: root.text
                font: root.font
                wrapMode: root.textLines > 1 ? Text.Wrap : Text.NoWrap
                maximumLineCount: root.textLines
            }
            Caption {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.subtitle
                wrapMode: root.subtitleLines > 1 ? Text.Wrap : Text.NoWrap
                maximumLineCount: root.subtitleLines
            }
        }
        Caption {
            visible: text !== ""
            text: root.detail
        }
        RowLayout {
            id: trailingRow
            Layout.fillWidth: false
            visible: children.length > 0
            spacing: 0
        }
    }
}
