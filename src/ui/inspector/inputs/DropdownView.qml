import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A list of options under its icon and caption.
ColumnLayout {
    id: root

    required property InspectDropdown item

    spacing: 6

    RowLayout {
        Layout.fillWidth: false
        Layout.maximumWidth: root.width
        Layout.alignment: [Qt.AlignLeft, Qt.AlignHCenter, Qt.AlignRight][root.item.align]
        visible: root.item.title !== "" || !picture.empty
        spacing: 6

        SpriteView {
            id: picture
            implicitWidth: 16
            implicitHeight: 16
            visible: !empty
            sprite: root.item.icon
            color: Theme.dimText
        }
        Caption {
            Layout.fillWidth: true
            text: Markups.plain(root.item.title)
        }
    }
    BoundDropDown {
        Layout.fillWidth: true
        model: root.item.options
        icons: root.item.optionIcons
        value: root.item.value
        enabled: root.item.interactable
        Accessible.name: Markups.plain(root.item.title)
        Keys.forwardTo: fieldFocus
        onActivated: index => {
            focus = false;
            root.item.choose(index);
        }

        FieldFocus {
            id: fieldFocus
            field: root.item
        }
    }
}
