import QtQuick
import Velanto.Storage
import Velanto.Media
import Velanto.Ui
import Velanto.App

// The one window: the open screen, and above it what outlives the screens.
Window {
    width: 1600
    height: 900
    minimumWidth: 1280
    minimumHeight: 720
    title: "Velanto Connect"
    color: Theme.background

    FileDragAndDrop {
        anchors.fill: parent
    }
    ScreenHost {
        anchors.fill: parent
    }
    FullScreenMedia {
        anchors.fill: parent
    }
    DialogLayer {
    }
}
