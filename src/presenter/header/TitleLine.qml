import QtQuick
import Velanto.Presenter
import Velanto.Ui

// The groups and the scene's name, or the presentation's. Measured for the audience's canvas.
Row {
    id: root

    required property PresenterTitleView title
    property real room: 1600

    spacing: 20

    BodyText {
        id: path

        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.room / 2)
        visible: text !== ""
        text: root.title.groups.join("  ›  ")
        color: Theme.dimText
        elide: Text.ElideLeft
        font.pixelSize: 23
    }
    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: name.width * name.scale
        height: name.height

        RichTextMovable {
            id: name

            width: Math.min(implicitWidth, root.room - path.width)
            scale: root.title.showsScene ? root.title.sceneScale : 1
            transformOrigin: Item.Left
            visible: scale > 0
            text: root.title.showsScene ? root.title.sceneText : root.title.presentationName
            font.pixelSize: 32
            font.weight: Font.DemiBold
        }
    }
}
