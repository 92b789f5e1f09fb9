import QtQuick
import Velanto.Storage
import Velanto.Media
import Velanto.Ui
import Velanto.App

// The one window: the open screen, and above it what outlives the screens.
Window {
    // As large as the design, but never larger than the screen it opens on.
    width: Math.min(1600, Screen.desktopAvailableWidth)
    height: Math.min(900, Screen.desktopAvailableHeight)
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
