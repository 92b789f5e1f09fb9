import QtQuick
import QtQuick.Layouts
import Velanto.Settings
import Velanto.Ui

// Radio buttons under their title and description.
TitledField {
    id: root

    required property IN_RadioButtonInput item

    control: item

    BodyText {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.item.description
        wrapMode: Text.Wrap
    }
    Grid {
        columns: root.item.vertical ? 1 : Math.max(1, root.item.toggles.length)
        columnSpacing: Theme.gapHuge

        Repeater {
            model: root.item.toggles

            AppRadioButton {
                required property int index
                required property string modelData

                text: modelData
                checkable: false
                checked: root.item.selected === index
                onClicked: root.item.click(index)
            }
        }
    }
}
