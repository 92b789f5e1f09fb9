import QtQuick
import Velanto.Settings
import Velanto.Ui

// A label with its switch.
AppSwitch {
    required property IN_Toggle item

    text: item.title
    checkable: false
    checked: item.on
    onClicked: item.click()
}
