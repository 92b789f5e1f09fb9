import QtQuick
import Velanto.Presenter

Image {
    required property SceneAnimation item

    source: "qrc:/presenter/cloud.svg"
    sourceSize: Qt.size(1200, 500)
}
