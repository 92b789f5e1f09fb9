import QtQuick
import Velanto.Media
import Velanto.Ui

// One element of a text card. A text takes the largest size at which it fits its rectangle.
Item {
    id: root

    required property EditorElement item
    readonly property alias textView: textView

    x: item.frame.x
    y: item.frame.y
    z: item.orderIndex
    width: item.frame.width
    height: item.frame.height
    transform: [
        Scale {
            origin: Qt.vector3d(root.item.pivot.x, root.item.pivot.y, 0)
            xScale: root.item.scaling.width
            yScale: root.item.scaling.height
        },
        Rotation {
            origin: Qt.vector3d(root.item.pivot.x, root.item.pivot.y, 0)
            angle: root.item.angle
        }
    ]

    BodyText {
        id: textView
        x: root.item.textFrame.x
        y: root.item.textFrame.y
        width: root.item.textFrame.width
        height: root.item.textFrame.height
        visible: root.item.isText
        text: root.item.text
        color: root.item.color
        font.family: root.item.fontFamily
        font.pixelSize: 240
        minimumPixelSize: 8
        fontSizeMode: Text.Fit
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        horizontalAlignment: root.item.horizontalAlignment
        verticalAlignment: root.item.verticalAlignment
        renderTypeQuality: Text.HighRenderTypeQuality
    }
    ImageView {
        anchors.fill: parent
        visible: !root.item.isText
        image: root.item.image
        tint: root.item.color
        fillMode: root.item.keepsAspect ? ImageView.Fit : ImageView.Stretch
    }
}
