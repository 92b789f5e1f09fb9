import QtQuick
import Velanto.Ui

// A card on a stem that rises from (0, 0): a picture, and below it a number and a title. Any may be missing.
Item {
    id: root

    property string title
    property string number
    property string iconName
    property alias picture: pictureView.image
    property color color: Theme.glass
    property color outlineColor: "transparent"
    property color stemColor: color
    property real stemLength: 36
    property int fontSize: 22
    // From 0 to 1, as the card makes its entrance.
    property real entrance: 1
    readonly property bool hasPicture: !pictureView.empty
    readonly property bool hasCaption: title !== "" || (iconName !== "" && !hasPicture)
    readonly property bool isLight: 0.299 * color.r + 0.587 * color.g + 0.114 * color.b > 0.72
    readonly property color textColor: isLight ? Theme.background : Theme.accentText

    signal pictureClicked

    visible: hasCaption || hasPicture
    opacity: entrance

    Rectangle {
        x: -width / 2
        y: -height
        width: 3
        height: root.stemLength * (2 - root.entrance) * root.entrance
        color: root.stemColor
        antialiasing: true
    }

    Column {
        x: -width / 2
        y: -height - root.stemLength * (2 - root.entrance) * root.entrance
        spacing: Theme.gapSmall

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.hasPicture
            width: pictureView.width + Theme.gapSmall
            height: pictureView.height + Theme.gapSmall
            radius: Theme.gapTiny
            color: root.color
            Accessible.role: Accessible.Button
            Accessible.name: root.title

            ImageView {
                id: pictureView

                readonly property real fit: Math.min(170 / Math.max(implicitWidth, 1), 115 / Math.max(implicitHeight, 1))

                anchors.centerIn: parent
                width: implicitWidth * fit
                height: implicitHeight * fit
            }

            MouseArea {
                objectName: "cardPicture"
                anchors.fill: parent
                onClicked: root.pictureClicked()
            }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.hasCaption
            width: Math.max(height, caption.width + (root.title === "" ? 0 : 1.4 * root.fontSize))
            height: 2.1 * root.fontSize
            radius: Theme.radius
            color: root.color
            border.width: 2
            border.color: root.outlineColor

            Row {
                id: caption
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.iconName !== ""
                    name: root.iconName
                    size: root.fontSize
                    color: Theme.warning
                }
                NumberPlate {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.number !== ""
                    height: 1.45 * root.fontSize
                    text: root.number
                    color: root.textColor
                    textColor: root.color
                }
                RichTextMovable {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.title !== ""
                    width: Math.min(implicitWidth, 420)
                    text: root.title
                    color: root.textColor
                    font.pixelSize: root.fontSize
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
