import QtQuick
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// One base map: its preview, its name, and the star of the presentation's default.
ListRow {
    id: root

    required property MapSelectionView item
    required property MapSelectionManager manager
    readonly property bool isDefault: item.mapId === manager.defaultMapId
    readonly property bool inForce: manager.usesDefault ? isDefault : highlighted

    implicitHeight: 48
    leftPadding: preview.x + preview.width + Theme.gap
    text: item.name
    highlighted: item.mapId === manager.sceneMapId
    onClicked: manager.choose(item.mapId)
    onRightClicked: manager.showMenu(item.mapId)

    IconButton {
        icon.name: root.isDefault ? "star" : "star_border"
        icon.color: root.isDefault ? Theme.warning : Theme.icon
        text: Str.pick("Sunumun varsayılan haritası yap", "Make it the presentation's default map")
        onClicked: root.manager.setDefault(root.item.mapId)
    }
    ImageView {
        id: preview

        parent: root
        x: Theme.gapSmall
        y: (root.height - height) / 2
        width: 48
        height: Theme.controlHeight
        fillMode: ImageView.Crop
        image: root.item.preview
    }
}
