import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A menu at the pointer, opening down and to the right unless an edge is near.
Item {
    id: root

    required property ContextViewContainer item
    readonly property point origin: item.position

    Component.onCompleted: item.frame = panel

    Panel {
        id: panel
        x: Math.round(Math.max(0, root.origin.x > root.width - Math.max(250, width) ? root.origin.x - width : root.origin.x))
        y: Math.round(Math.max(0, root.height - root.origin.y < height + 50 ? root.origin.y - height : root.origin.y))
        width: Math.max(200, lines.naturalWidth + 2 * lines.padding)
        height: Math.min(lines.contentHeight, root.height)
        radius: Theme.radius
        Accessible.role: Accessible.PopupMenu

        ScrollColumn {
            id: lines
            anchors.fill: parent
            padding: Theme.gapTiny
            spacing: 0

            Repeater {
                model: root.item.lines

                ButtonBase {
                    id: line

                    required property int index
                    required property var modelData
                    readonly property color ink: enabled ? Qt.lighter(modelData.color, hovered ? 1.3 : 1.15) : Qt.alpha(modelData.color, Math.max(modelData.color.a, 0.3))

                    Layout.fillWidth: true
                    leftPadding: Theme.gapSmall
                    rightPadding: Theme.gapLarge
                    text: modelData.text
                    help: modelData.help
                    enabled: modelData.enabled
                    opacity: 1
                    Accessible.role: Accessible.MenuItem
                    onClicked: root.item.choose(index)

                    background: ControlSurface {
                        control: line
                    }
                    contentItem: RowLayout {
                        spacing: Theme.gap

                        SpriteView {
                            sprite: line.modelData.icon
                            color: line.ink
                        }
                        BodyText {
                            Layout.fillWidth: true
                            text: line.text
                            color: line.ink
                        }
                    }
                }
            }
        }
    }
}
