import QtQuick
import Velanto.Presenter
import Velanto.Ui

Icon {
    required property SceneAnimation item

    name: "flight"
    size: 96
    color: Theme.panel
    rotation: 77
}
