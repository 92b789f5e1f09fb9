import QtQuick
import QtQuick.Layouts
import Velanto.Settings
import Velanto.Ui

// A label with its list of options.
RowLayout {
    id: root

    required property IN_InspectDropdown item

    spacing: Theme.gap

    BodyText {
        Layout.fillWidth: true
        text: root.item.title
        wrapMode: Text.Wrap
    }
    SpriteView {
        visible: !empty
        sprite: root.item.icon
        color: Theme.icon
    }
    BoundDropDown {
        Layout.preferredWidth: 240
        model: root.item.options
        value: root.item.value
        Accessible.name: root.item.title
        onActivated: index => root.item.choose(index)
    }
}
