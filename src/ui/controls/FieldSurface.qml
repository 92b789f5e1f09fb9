import QtQuick
import Velanto.Ui

// The sunken background of a field.
Rectangle {
    property bool focused: false
    property bool hovered: false
    property bool invalid: false

    implicitWidth: 160
    implicitHeight: Theme.controlHeight
    radius: Theme.radius
    color: Theme.background
    border.color: invalid ? Theme.danger : focused ? Theme.accent : hovered ? Qt.lighter(Theme.border, 1.4) : Theme.border
}
