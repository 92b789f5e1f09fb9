import QtQuick
import Velanto.Ui

// The checking screen: a turning picture on a cover.
Scrim {
    Icon {
        anchors.centerIn: parent
        name: "data_usage"
        size: 48
        color: Theme.accent

        FrameTicker {
            onTicked: target.rotation = (target.rotation + 4) % 360
        }
    }
}
