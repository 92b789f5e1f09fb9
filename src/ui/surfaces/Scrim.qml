import QtQuick
import Velanto.Ui

// Dims what lies beneath and keeps the pointer from it.
Rectangle {
    anchors.fill: parent
    color: Theme.scrim

    PointerBlocker {
    }
}
