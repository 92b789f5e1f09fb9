import QtQuick
import Velanto.Ui

// A hairline; give it a width or a height.
Rectangle {
    implicitWidth: 1
    implicitHeight: 1
    color: Theme.border
}
