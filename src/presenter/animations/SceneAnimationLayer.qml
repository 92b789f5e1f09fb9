import QtQuick
import Velanto.Presenter
import Velanto.Ui

// What drifts over the map.
AudienceCanvas {
    id: root

    required property SceneAnimationController controller

    clip: true

    Repeater {
        model: root.controller.shown

        VisualView {
            required property SceneAnimation item

            visual: item
            x: item.position.x - width / 2
            y: item.position.y - height / 2
            scale: item.scale
            opacity: item.alpha
        }
    }
}
