import QtQuick
import Velanto.Ui

// The thumbnails of a SelectableImageListView, with their number below.
Item {
    id: root

    required property SelectableImageListView item

    implicitWidth: 160
    implicitHeight: 400

    AppListView {
        id: list
        anchors.fill: parent
        anchors.bottomMargin: total.height
        spacing: Theme.gapSmall
        model: root.item.views
        delegate: ButtonBase {
            id: thumbnail

            required property int index
            required property ImageListView item

            width: ListView.view.width
            height: width * 9 / 16
            padding: Theme.gapTiny
            text: index + 1
            onClicked: root.item.click(item)

            background: ControlSurface {
                control: thumbnail
                border.width: 2
                border.color: thumbnail.item.selected ? Theme.accent : Theme.border
            }
            contentItem: SpriteView {
                sprite: thumbnail.item.image

                Icon {
                    visible: thumbnail.item.selected
                    name: "check_circle"
                    color: Theme.accent
                }
            }
        }
    }
    Caption {
        id: total
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        padding: Theme.gapTiny
        text: root.item.countText
    }
    Connections {
        target: root.item

        function onCenterRequested(index) {
            list.positionViewAtIndex(index, ListView.Center);
        }
    }
}
