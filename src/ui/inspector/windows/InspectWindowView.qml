import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Ui

// An inspector window on the canvas. It stays wholly in view until the user drags it.
Item {
    id: root

    required property InspectWindow item
    readonly property real margin: item.mini ? Theme.gap : Theme.gapLarge
    readonly property point anchorPoint: item.position ?? Qt.point(0, -panel.height / 2)

    // A dragged window may hang over an edge, but a canvas that shrinks leaves its title bar within reach.
    function placed(start, length, room, overhang) {
        const lowest = item.dragged ? -overhang : Theme.gap;
        const highest = item.dragged ? room - Theme.barHeight : room - length - Theme.gap;
        return Math.round(Math.max(lowest, Math.min(start, highest)));
    }

    visible: item.active
    Component.onCompleted: item.frame = panel

    Loader {
        active: root.item.lineTarget !== undefined
        sourceComponent: TetherLine {
            from: Qt.point(panel.x + panel.width / 2, panel.y + titleBar.height / 2)
            to: Qt.point(root.width / 2 + (root.item.lineTarget?.x ?? 0), root.height / 2 + (root.item.lineTarget?.y ?? 0))
        }
    }
    Panel {
        id: panel
        x: root.placed((root.width - width) / 2 + root.anchorPoint.x, width, root.width, width / 2) + root.item.shake.x
        y: root.placed(root.height / 2 + root.anchorPoint.y, height, root.height, 0) + root.item.shake.y
        width: Math.min(root.item.preferredWidth, root.width - 2 * Theme.gap)
        height: Math.min(root.item.preferredHeight >= 0 ? root.item.preferredHeight : titleBar.height + body.contentHeight, root.height - 2 * Theme.gap)
        border.color: Qt.lighter(Theme.border, 1.2)
        Accessible.role: Accessible.Dialog

        MouseArea {
            id: titleBar

            property point grip

            width: parent.width
            height: root.item.mini ? 40 : 48
            cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            onPressed: mouse => {
                grip = Qt.point(mouse.x - width / 2, mouse.y);
                root.item.grabTitleBar();
            }
            onPositionChanged: mouse => {
                const pointer = mapToItem(root, mouse.x, mouse.y);
                root.item.dragTo(Qt.point(pointer.x - grip.x - root.width / 2, pointer.y - grip.y - root.height / 2), Qt.size(root.width, root.height));
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: root.margin
                anchors.rightMargin: 6

                Heading {
                    Layout.fillWidth: true
                    text: root.item.title
                    font.pixelSize: root.item.mini ? Theme.fontSize : Theme.headingSize
                }
                IconButton {
                    visible: root.item.canClose
                    icon.name: "close"
                    text: Str.pick("Kapat", "Close")
                    onClicked: root.item.clickedExit()
                }
            }
            Divider {
                anchors.bottom: parent.bottom
                width: parent.width
            }
        }
        ScrollColumn {
            id: body
            anchors.fill: parent
            anchors.topMargin: titleBar.height
            padding: root.margin

            ElementColumn {
                container: root.item
            }
        }
    }
}
