import QtQuick
import Velanto.Media
import Velanto.Ui

// A picture as large as fits, with its title right below it.
Item {
    id: root

    required property ProgressivePicture picture
    property bool outlined: false
    // Also set for a picture without title that must stand level with one that has one.
    required property bool keepsTitleRoom
    readonly property real outline: outlined ? Theme.gap : 0
    // Room for two lines is kept free, since the title's width in turn follows the picture's.
    readonly property real titleRoom: keepsTitleRoom ? 96 : 0
    readonly property real ratio: picture.aspectRatio > 0 ? picture.aspectRatio : 16 / 9
    readonly property real pictureWidth: Math.min(width - 2 * outline, (height - titleRoom - 2 * outline) * ratio)

    Rectangle {
        id: frame
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.titleRoom / 2
        width: root.pictureWidth + 2 * root.outline
        height: root.pictureWidth / root.ratio + 2 * root.outline
        color: root.picture.complete ? "black" : Theme.raised

        Icon {
            anchors.centerIn: parent
            visible: image.empty
            name: "image"
            size: 96
            opacity: Theme.disabledOpacity
        }
        ImageView {
            id: image
            anchors.fill: parent
            anchors.margins: root.outline
            image: root.picture.image
            fillMode: ImageView.Stretch
        }
    }
    MediaTitle {
        id: title
        anchors.top: frame.bottom
        anchors.horizontalCenter: frame.horizontalCenter
        width: frame.width
        text: root.picture.title
    }
}
