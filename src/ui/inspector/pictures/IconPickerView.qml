import QtQuick
import Velanto.Ui

// An icon field: caption and the chosen icon.
PickerRow {
    id: root

    required property InspectIconPicker item

    control: item
    onClicked: item.select()

    SpriteView {
        sprite: root.item.icon
        color: Theme.text
    }
    Icon {
        name: "expand_more"
    }
}
