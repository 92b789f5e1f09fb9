import QtQuick
import Velanto.Ui

// The caption under a medium, in the audience's type size. Without a text it takes no room.
Rectangle {
    property alias text: label.text

    visible: text !== ""
    height: visible ? label.implicitHeight : 0
    color: Theme.panel

    BodyText {
        id: label
        width: parent.width
        padding: Theme.gapLarge
        font.pixelSize: 26
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }
}
