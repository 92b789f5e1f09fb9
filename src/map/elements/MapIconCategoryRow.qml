import QtQuick
import Velanto.Map
import Velanto.Ui

// A row that switches one category of map icons on or off.
ListRow {
    id: root

    required property MapIconCategoryBox box

    text: box.categoryName
    onClicked: box.isOn = !box.isOn

    Rectangle {
        implicitWidth: Theme.gapLarge
        implicitHeight: Theme.gapLarge
        radius: width / 2
        color: root.box.isOn ? Theme.success : Theme.accentText
    }
}
