import QtQuick
import Velanto.Core
import Velanto.Ui

// A preview with its add and remove buttons.
FieldSurface {
    id: root

    required property InspectImageSelect item

    implicitHeight: 96

    ImageView {
        anchors.fill: parent
        anchors.margins: Theme.gapTiny
        anchors.rightMargin: buttons.width + Theme.gapSmall
        image: root.item.preview
    }
    Column {
        id: buttons
        anchors.right: parent.right
        anchors.margins: Theme.gapTiny
        anchors.verticalCenter: parent.verticalCenter

        IconButton {
            icon.name: "add_photo_alternate"
            text: Str.add
            onClicked: root.item.add()
        }
        IconButton {
            icon.name: "delete"
            text: Str.remove
            onClicked: root.item.remove()
        }
    }
}
