import QtQuick
import Velanto.Ui

// A picture with an optional caption below it.
Item {
    property alias image: picture.image
    property alias text: caption.text

    ImageView {
        id: picture
        anchors.fill: parent
        anchors.bottomMargin: caption.height
    }
    MediaTitle {
        id: caption
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
