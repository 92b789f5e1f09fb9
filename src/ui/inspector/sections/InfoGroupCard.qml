import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Ui

// An info group: its number, name and buttons above its rows.
FieldSurface {
    id: root

    required property InfoGroupView item

    implicitHeight: column.implicitHeight + 2 * column.y

    HoverHandler {
        onHoveredChanged: root.item.setHovered(hovered)
    }
    ColumnLayout {
        id: column
        x: Theme.gap
        y: Theme.gapTiny
        width: root.width - x - Theme.gapTiny
        spacing: 0

        RowLayout {
            spacing: 0

            Rectangle {
                implicitWidth: Math.max(implicitHeight, number.implicitWidth + Theme.gap)
                implicitHeight: 24
                radius: height / 2
                color: root.item.numberColor

                Caption {
                    id: number
                    anchors.centerIn: parent
                    text: root.item.number
                    color: parent.color.hslLightness > 0.6 ? "black" : "white"
                }
            }
            BodyText {
                Layout.fillWidth: true
                leftPadding: Theme.gapSmall
                text: root.item.name
                font: Theme.strongFont
            }
            IconButton {
                icon.name: root.item.visibility ? "visibility" : "visibility_off"
                text: root.item.visibility ? Str.pick("Gizle", "Hide") : Str.pick("Göster", "Show")
                onClicked: root.item.visibility = !root.item.visibility
            }
            IconButton {
                icon.name: "add"
                text: Str.add
                onClicked: root.item.clickNewChild()
            }
        }
        ElementColumn {
            container: root.item
        }
    }
}
