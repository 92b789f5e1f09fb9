import QtQuick
import Velanto.Core
import Velanto.Map
import Velanto.Media
import Velanto.Presenter
import Velanto.Ui

// Plays the open presentation. From the bottom up: the map, the media, the titles, the controls.
Item {
    id: root

    PresenterUIController {
        id: presenter

        map: mapView
    }
    CursorHideBehaviour {
    }
    PresenterMap {
        id: mapView

        anchors.fill: parent
    }
    SceneAnimationLayer {
        anchors.fill: parent
        controller: presenter.animations
    }
    Image {
        anchors.fill: parent
        visible: presenter.postProcessing
        source: "qrc:/presenter/vignette.svg"
    }
    MediaViewer {
        anchors.fill: parent
        z: fullScreen ? 1 : 0
        controller: presenter.media
    }
    AudienceCanvas {
        id: audience

        anchors.fill: parent
        expand: true

        DescriptionCard {
            description: presenter.description
        }
        StartView {
            anchors.fill: parent
            controller: presenter
        }
    }
    StepButton {
        anchors.left: parent.left
        z: 2
        visible: presenter.start.started && !presenter.panel.shown
        text: Str.pick("Önceki", "Previous")
        iconName: "chevron_left"
        onClicked: presenter.movePrevious()
    }
    StepButton {
        anchors.right: parent.right
        z: 2
        visible: presenter.start.started
        text: Str.pick("Sonraki", "Next")
        iconName: "chevron_right"
        onClicked: presenter.moveNext()
    }
    NavigationColumns {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        panel: presenter.panel
    }
    PresenterHeader {
        id: header

        width: parent.width
        scaleFactor: audience.scaleFactor
        controller: presenter
    }
    BreakScreen {
        anchors.fill: parent
        z: 3
        pause: presenter.pause
    }
}
