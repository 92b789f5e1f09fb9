import QtQuick
import Velanto.Ui

// Turns while it is visible.
Icon {
    name: "data_usage"
    color: Theme.accent

    NumberAnimation on rotation  {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: visible
    }
}
