import QtQuick
import Velanto.Ui

// A colour field: caption, icon and swatch.
PickerRow {
    id: root

    required property InspectColorPicker item

    control: item
    onClicked: item.openPicker()

    Icon {
        name: root.item.iconName
        size: 16
        color: Theme.dimText
    }
    ColorSwatch {
        implicitWidth: 44
        implicitHeight: 24
        shown: root.item.color
    }
}
