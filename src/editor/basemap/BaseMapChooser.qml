import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// The button that names the base map, and the list that it opens.
Item {
    id: root

    required property MapSelectionManager manager
    property real maximumHeight
    readonly property real buttonWidth: visible ? button.width + Theme.gap : 0

    function center(row: Item) {
        const middle = row.mapToItem(list.contentItem, 0, row.height / 2).y;
        list.contentY = Math.max(0, Math.min(middle - list.height / 2, list.contentHeight - list.height));
    }

    width: dropDown.visible ? dropDown.width : button.width
    height: dropDown.visible ? dropDown.y + dropDown.height : button.height
    visible: manager.buttonShown
    Component.onCompleted: manager.frame = root

    AppButton {
        id: button

        objectName: "baseMapButton"
        anchors.right: parent.right
        width: Math.min(implicitWidth, 200)
        icon.name: "layers"
        text: root.manager.currentName
        // Its help would lie over what it opened.
        help: dropDown.visible ? "" : Str.pick("Altlık haritayı seçin", "Choose the base map")
        onClicked: root.manager.toggleList()
    }
    Panel {
        id: dropDown

        y: button.height + Theme.gapTiny
        width: 300
        height: Math.min(list.y + list.contentHeight, root.maximumHeight - y)
        visible: root.manager.open

        RowLayout {
            id: current

            x: Theme.gapLarge
            y: Theme.gap
            width: parent.width - 2 * x
            spacing: Theme.gap

            ImageView {
                Layout.preferredWidth: 48
                Layout.preferredHeight: Theme.controlHeight
                fillMode: ImageView.Crop
                image: root.manager.currentPreview
            }
            Caption {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: root.manager.usesDefault ? Str.pick("Sunumun varsayılan haritası kullanılıyor", "The presentation's default map is in use") : Str.pick("Sahnenin kendi haritası. Varsayılan için yeniden tıklayın.", "The scene's own map. Click it again for the default.")
            }
        }
        ScrollColumn {
            id: list

            y: current.y + current.height
            width: parent.width
            height: parent.height - y
            padding: Theme.gapSmall
            spacing: Theme.gapTiny

            Repeater {
                model: root.manager.categories

                BaseMapCategory {
                    Layout.fillWidth: true
                    manager: root.manager
                    onRowInForce: row => root.center(row)
                }
            }
        }
    }
}
