import QtQuick
import Velanto.App

// The one window: the open screen, and above it what outlives the screens.
Window {
    width: 1600
    height: 900
    minimumWidth: 1280
    minimumHeight: 720
    title: "Velanto Connect"
    color: "#12161C"

    ScreenHost {
        anchors.fill: parent
    }
}
